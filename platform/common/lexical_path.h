// Internal to platform/: a POSIX path made plain by its text alone. The POSIX
// full-path expansion falls back on it where the folder of a name does not
// exist; it needs no system call, so it is compiled and tested in both builds.
#pragma once

#include "platform/platform.h"

namespace platform::common {

// `path`, which starts with "/", with "." and ".." and empty names taken out;
// ".." above the root stays at the root. A trailing "/" stays, as it says the
// name is a folder.
Text LexicallyNormalPath(TextView path);

}  // namespace platform::common
