#include "platform/posix/errors.h"

#include <errno.h>
#include <gtest/gtest.h>

namespace platform::posix {
namespace {

TEST(PosixErrorsTest, ErrnoValuesTakeWindowsNumbers) {
  const struct {
    int error_number;
    ErrorCode code;
  } cases[] = {
      {ENOENT, ErrorCode::kFileNotFound},     {ENOTDIR, ErrorCode::kPathNotFound},
      {ELOOP, ErrorCode::kPathNotFound},      {EMFILE, ErrorCode::kTooManyOpenFiles},
      {ENFILE, ErrorCode::kTooManyOpenFiles}, {EACCES, ErrorCode::kAccessDenied},
      {EPERM, ErrorCode::kAccessDenied},      {EROFS, ErrorCode::kAccessDenied},
      {EISDIR, ErrorCode::kAccessDenied},     {ENOMEM, ErrorCode::kNotEnoughMemory},
      {EBUSY, ErrorCode::kSharingViolation},  {ETXTBSY, ErrorCode::kSharingViolation},
      {EINVAL, ErrorCode::kInvalidParameter}, {EPIPE, ErrorCode::kBrokenPipe},
      {ENOSPC, ErrorCode::kDiskFull},         {EDQUOT, ErrorCode::kDiskFull},
      {EFBIG, ErrorCode::kDiskFull},          {ENAMETOOLONG, ErrorCode::kInvalidName},
      {EIO, ErrorCode::kWriteFault},          {EBADF, ErrorCode::kWriteFault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorFromErrno(c.error_number, ErrorCode::kWriteFault), c.code)
        << "errno " << c.error_number;
  }
  EXPECT_EQ(ErrorFromErrno(EIO, ErrorCode::kReadFault), ErrorCode::kReadFault);
}

}  // namespace
}  // namespace platform::posix
