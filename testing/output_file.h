// The output as the save reaches it, for tests that write files.
#pragma once

#include "platform/platform.h"

namespace test_support {

// Opens `name` as the save's output and readies it for writing, without
// looking at which file it is (OpenOutput, then MakeWritable).
inline platform::ErrorCode OpenForWriting(platform::File& file, platform::TextView name) {
  const platform::ErrorCode reached = file.OpenOutput(name);
  return reached == platform::ErrorCode::kSuccess ? file.MakeWritable() : reached;
}

}  // namespace test_support
