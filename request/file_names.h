// The two files of a run, named as the argument check took them from the
// command line.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace run {

struct FileNames {
  platform::Text input;
  platform::Text output;
};

// True for the name that stands for standard input as the input and for
// standard output as the output ("-" on POSIX; Windows has none).
inline bool NamesStandardStream(platform::TextView name) {
  return !platform::kStandardStreamName.empty() && name == platform::kStandardStreamName;
}

// The identity of the output: of the file its name reaches, or of standard
// output where the name stands for it; nothing where there is none.
inline std::optional<platform::FileIdentity> OutputIdentity(platform::TextView name) {
  return NamesStandardStream(name) ? platform::IdentityOf(platform::StandardStream::kOutput)
                                   : platform::IdentityOf(name);
}

}  // namespace run
