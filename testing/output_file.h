// The output as the save reaches it, for tests that write files.
#pragma once

#include "platform/platform.h"

namespace test_support {

// Opens `name` as the save's output and readies it for writing, without
// looking at which file it is (ReachedOutput's Open, then MakeWritable).
inline platform::ErrorCode OpenForWriting(platform::File& file, platform::TextView name) {
  platform::ReachedOutput reached;
  const platform::ErrorCode opened = reached.Open(name);
  return opened == platform::ErrorCode::kSuccess ? reached.MakeWritable(file) : opened;
}

}  // namespace test_support
