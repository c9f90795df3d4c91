/*
 * Translates errno values into the interface's error codes through a single switch. Several values
 * may share one code, and an unlisted one becomes the code that the caller passed.
 */
#include "platform/posix/errors.h"

#include <cerrno>

namespace platform::posix {

ErrorCode ErrorFromErrno(int error_number, ErrorCode other) {
  switch (error_number) {
    // ENOENT does not tell a missing file from a missing folder; OpenError in file.cpp checks the
    // folder before it comes here.
    case ENOENT:
      return ErrorCode::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return ErrorCode::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return ErrorCode::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ErrorCode::kAccessDenied;
    case EROFS:
      return ErrorCode::kWriteProtect;
    case ENOMEM:
    case ENOBUFS:
      return ErrorCode::kNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
      return ErrorCode::kSharingViolation;
    case EINVAL:
      return ErrorCode::kInvalidParameter;
    case EPIPE:
      return ErrorCode::kBrokenPipe;
    case ENOSPC:
    case EDQUOT:
      return ErrorCode::kDiskFull;
    case EFBIG:
      return ErrorCode::kFileTooLarge;
    case ENAMETOOLONG:
      return ErrorCode::kFileNameTooLong;
    case ENXIO:
    case ENODEV:
      return ErrorCode::kDeviceNotConnected;
    // EIO, for example, ends here: kReadFault after a read, kWriteFault after a write.
    default:
      return other;
  }
}

}  // namespace platform::posix
