// Files on POSIX. There are no share modes to grant or refuse; the modes of
// the interface differ only in access and in how the file comes to be.
//
// Open accepts a regular file, and for the two writing modes a character
// device too, so that /dev/null can take a save. Directories, FIFOs, sockets
// and block devices are refused with kAccessDenied. The open itself does not
// block, so that a FIFO without a writer is refused at once instead of
// holding the program; an accepted descriptor blocks again.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/posix/descriptor_io.h"
#include "platform/posix/errors.h"
#include "platform/posix/file_names.h"

namespace platform {
namespace {

static_assert(sizeof(off_t) >= sizeof(std::int64_t), "file positions must reach beyond 4 GiB");

// A descriptor that is closed unless it is released.
class OpenDescriptor {
 public:
  explicit OpenDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~OpenDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  OpenDescriptor(const OpenDescriptor&) = delete;
  OpenDescriptor& operator=(const OpenDescriptor&) = delete;

  int Get() const { return descriptor_; }
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};

int OpenFlags(File::Mode mode) {
  const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  switch (mode) {
    case File::Mode::kReadShared:
      return common | O_RDONLY;
    case File::Mode::kCreateExclusive:
      return common | O_RDWR | O_CREAT | O_TRUNC;
    case File::Mode::kUpdateExclusive:
      return common | O_RDWR;
  }
  return common | O_RDONLY;
}

bool Admits(File::Mode mode, mode_t type) {
  if (S_ISREG(type)) return true;
  return S_ISCHR(type) && mode != File::Mode::kReadShared;
}

// The error of an open that failed with `error_number`. A name in a folder
// that does not exist is a missing path, as on Windows, not a missing file.
ErrorCode OpenError(const std::string& name, int error_number) {
  if (error_number == ENOENT) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
      const std::string folder = slash == 0 ? "/" : name.substr(0, slash);
      struct stat status {};
      if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return kPathNotFound;
    }
  }
  return posix::ErrorFromErrno(error_number, kAccessDenied);
}

}  // namespace

ErrorCode File::Open(TextView name, Mode mode) {
  Close();  // a file still open gives way to the new one
  const std::optional<std::string> native = posix::NativeName(name);
  if (!native) return kInvalidName;

  const int flags = OpenFlags(mode);
  int opened = -1;
  do {
    opened = open(native->c_str(), flags, 0666);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return OpenError(*native, errno);
  OpenDescriptor descriptor(opened);

  struct stat status {};
  if (fstat(descriptor.Get(), &status) != 0) return posix::ErrorFromErrno(errno, kAccessDenied);
  if (!Admits(mode, status.st_mode)) return kAccessDenied;
  if (fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return posix::ErrorFromErrno(errno, kAccessDenied);
  }
  handle_ = descriptor.Release();
  return kSuccess;
}

ErrorCode File::Read(void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kInvalidParameter;
  return posix::ReadOnce(static_cast<int>(handle_), buffer, size, done);
}

ErrorCode File::Write(const void* data, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kInvalidParameter;
  return posix::WriteAll(static_cast<int>(handle_), data, size, done);
}

ErrorCode File::Size(std::int64_t& size) {
  size = 0;
  if (!IsOpen()) return kInvalidParameter;
  struct stat status {};
  if (fstat(static_cast<int>(handle_), &status) != 0) {
    return posix::ErrorFromErrno(errno, kReadFault);
  }
  size = status.st_size;
  return kSuccess;
}

ErrorCode File::Truncate(std::int64_t length) {
  if (!IsOpen()) return kInvalidParameter;
  if (length < 0) return kInvalidParameter;
  const int descriptor = static_cast<int>(handle_);
  int result = 0;
  do {
    result = ftruncate(descriptor, static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  if (result != 0) return posix::ErrorFromErrno(errno, kWriteFault);
  // Windows cuts at the file position; it stays at the new end there.
  if (lseek(descriptor, static_cast<off_t>(length), SEEK_SET) < 0) {
    return posix::ErrorFromErrno(errno, kWriteFault);
  }
  return kSuccess;
}

ErrorCode File::Close() {
  if (!IsOpen()) return kSuccess;
  const int descriptor = static_cast<int>(std::exchange(handle_, kClosed));
  // The descriptor is gone whatever close() reports, even when it was
  // interrupted, so it is never closed twice. Any other error tells of data
  // that may not have reached the disk.
  if (close(descriptor) != 0 && errno != EINTR) return posix::ErrorFromErrno(errno, kWriteFault);
  return kSuccess;
}

}  // namespace platform
