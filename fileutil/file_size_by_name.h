// The size of a named file, as the argument check asks for it. It writes to
// no console and lets no failure escape: it answers through its result.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The size in bytes of the first directory entry that a lookup of the name's
// full path finds (files, directories, hidden and system entries alike), or
// -1 when the lookup finds nothing.
std::int64_t FileSizeByName(platform::TextView name) noexcept;
