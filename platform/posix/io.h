// Internal to platform/posix/: reads and writes on file descriptors, with
// interrupted calls repeated (the Windows side: platform/win32/io.h).
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform::posix {

// The most one call is asked to move; Linux moves no more than this anyway.
inline constexpr std::size_t kMostPerCall = 0x7FFFF000;

// One read of at most `size` bytes; `done` is 0 at the end of the data. A
// descriptor without data yet is waited for, also a non-blocking one.
ErrorCode ReadOnce(int descriptor, void* buffer, std::size_t size, std::size_t& done);

// Writes all `size` bytes, as many calls as it takes. On failure `done` tells
// how many bytes went out before it.
ErrorCode WriteAll(int descriptor, const void* data, std::size_t size, std::size_t& done);

}  // namespace platform::posix
