// Internal to platform/posix/: errno values as the error codes of the
// interface, which follow Windows' numbering so that messages read the same
// in every build (the Windows side: platform/win32/errors.h).
#pragma once

#include "platform/platform.h"

namespace platform::posix {

// The error code for `error_number`; `other` stands for every errno value that
// has no counterpart of its own (ErrorCode::kReadFault after a read, for instance).
ErrorCode ErrorFromErrno(int error_number, ErrorCode other);

}  // namespace platform::posix
