// Internal to platform/win32/: the Win32 error numbers as the error codes of
// the interface, which keep Windows' numbering (the POSIX side:
// platform/posix/errors.h).
#pragma once

#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform::win32 {

// The code of a Win32 error number: the same number.
constexpr ErrorCode FromWin32(DWORD error) { return static_cast<ErrorCode>(error); }

// The code of the last error of the calling thread (GetLastError).
ErrorCode LastError();

}  // namespace platform::win32
