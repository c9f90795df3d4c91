// The bytes of a table file, read whole: a few KiB, never more than
// kLargestTableFile.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tables {

// The bytes of the regular file `path`. Throws BrokenTable: kUnreadable with
// the system's error, or kTooLarge.
std::string ReadTableFileBytes(platform::TextView path);

}  // namespace tables
