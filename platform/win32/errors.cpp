/*
 * Wraps GetLastError, so it must run before another system call overwrites the value.
 */
#include "platform/win32/errors.h"

namespace platform::win32 {

ErrorCode LastError() { return FromWin32(::GetLastError()); }

}  // namespace platform::win32
