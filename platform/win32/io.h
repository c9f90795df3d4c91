// Internal to platform/win32/: reads and writes on handles (the POSIX side:
// platform/posix/io.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform::win32 {

// One read of at most `size` bytes (ReadFile), from the file position or,
// with `at`, from its offset; `done` is 0 at or beyond the end of the file.
ErrorCode ReadOnce(HANDLE handle, void* buffer, std::size_t size, OVERLAPPED* at,
                   std::size_t& done);

// Writes all the bytes, as many calls as it takes (WriteFile). Each call is
// made inside the write gate.
ErrorCode WriteAll(HANDLE handle, std::string_view bytes);

// Every write is made holding this lock shared; an interruption that cuts the
// output takes it exclusively and never gives it back, so that no write
// begins after the cut (interruption.cpp).
extern SRWLOCK write_gate;

}  // namespace platform::win32
