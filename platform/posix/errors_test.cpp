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
      {ENOENT, kFileNotFound},     {ENOTDIR, kPathNotFound},    {ELOOP, kPathNotFound},
      {EMFILE, kTooManyOpenFiles}, {ENFILE, kTooManyOpenFiles}, {EACCES, kAccessDenied},
      {EPERM, kAccessDenied},      {EROFS, kAccessDenied},      {EISDIR, kAccessDenied},
      {ENOMEM, kNotEnoughMemory},  {EBUSY, kSharingViolation},  {ETXTBSY, kSharingViolation},
      {EINVAL, kInvalidParameter}, {EPIPE, kBrokenPipe},        {ENOSPC, kDiskFull},
      {EDQUOT, kDiskFull},         {EFBIG, kDiskFull},          {ENAMETOOLONG, kInvalidName},
      {EIO, kWriteFault},          {EBADF, kWriteFault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorFromErrno(c.error_number, kWriteFault), c.code) << "errno " << c.error_number;
  }
  EXPECT_EQ(ErrorFromErrno(EIO, kReadFault), kReadFault);
}

}  // namespace
}  // namespace platform::posix
