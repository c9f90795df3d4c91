// Files on POSIX. There are no share modes to grant or refuse; the input and
// the output differ in access, in how the file comes to be and in the lock
// that the output holds.
//
// Open accepts a regular file, a character device and a FIFO (a pipe reached through /dev/fd/N
// included), the last two as streams: /dev/null, a printer's device, the pipe to or from another
// program; the output too. Directories, sockets and block devices are refused with kAccessDenied.
// The output is reached first without any access (O_PATH), which neither changes a file nor takes
// a side of a FIFO, and is opened for writing only once the caller has seen which file it is:
// again through the descriptor (/proc/self/fd), never by its name. An open for writing does not
// block, so that a FIFO without a reader is refused at once instead of holding the program; a FIFO
// opened for reading waits for its writer, as every reader does (a pipe that another program
// opened has one already). An accepted descriptor blocks again.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/posix/errors.h"
#include "platform/posix/file_names.h"
#include "platform/posix/io.h"
#include "platform/posix/system.h"
#include "platform/posix/temporary_file.h"

namespace platform {
namespace {

static_assert(sizeof(off_t) >= sizeof(std::int64_t), "file positions must reach beyond 4 GiB");

// The slices one writev takes at most (IOV_MAX on Linux).
constexpr std::size_t kGatheredSlices = 1024;

constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

bool Admits(mode_t type) { return S_ISREG(type) || S_ISCHR(type) || S_ISFIFO(type); }

// The type of an open file that the input and the output take (Admits):
// kAccessDenied for any other, or where the system cannot tell.
ErrorCode AdmittedType(int descriptor, mode_t& type) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
  }
  if (!Admits(status.st_mode)) return ErrorCode::kAccessDenied;
  type = status.st_mode;
  return ErrorCode::kSuccess;
}

// The first step of the output reaches its file without opening it for
// anything. A system without such descriptors opens it for reading.
#ifdef O_PATH
constexpr int kReachFlags = O_PATH | O_CLOEXEC;
#else
constexpr int kReachFlags = O_RDONLY | kOpenFlags;
#endif

int OpenRetried(const char* name, int flags) {
  return posix::RetryAfterSignal([](const char* path, int how) { return open(path, how, 0666); },
                                 name, flags);
}

// Creates the missing output `name` in `folder` for a write in place, new
// and empty; a name that comes to exist meanwhile is reached as it then is,
// without any access. Returns the descriptor, or -1 with errno; `writable`
// tells one that is open for writing already.
int CreateOutput(int folder, const char* name, bool& writable) {
  const auto open_at = [folder](const char* path, int how) {
    return posix::RetryAfterSignal(
        [](int at, const char* in, int flags) { return openat(at, in, flags, 0666); }, folder, path,
        how);
  };
  writable = false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int created = open_at(name, kOpenFlags | O_WRONLY | O_CREAT | O_EXCL);
    if (created >= 0 || errno != EEXIST) {
      writable = created >= 0;
      return created;
    }
    const int reached = open_at(name, kReachFlags);
    if (reached >= 0 || errno != ENOENT) return reached;
  }
  // Nothing to reach, and the name taken: a link that leads nowhere. As the
  // system's create does, the file is made where the link points; a file
  // that is there by then is opened without a change.
  const int created = open_at(name, kOpenFlags | O_WRONLY | O_CREAT);
  writable = created >= 0;
  return created;
}

// Where a name lies: the folder part ("." for none, "/" for the root) and the
// last name.
std::pair<std::string, std::string> FolderAndLastName(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {".", name};
  return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

// For reading, a FIFO's open waits for a writer: without one, it would end at
// once.
bool IsFifo(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The error of an open that failed with `error_number`. A name in a folder
// that does not exist is a missing path, as on Windows, not a missing file.
ErrorCode OpenError(const std::string& name, int error_number) {
  if (error_number == ENOENT) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
      const std::string folder = slash == 0 ? "/" : name.substr(0, slash);
      struct stat status {};
      if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return ErrorCode::kPathNotFound;
      }
    }
  }
  return posix::ErrorFromErrno(error_number, ErrorCode::kAccessDenied);
}

// The error of readying a reached output of type `type` for writing that
// failed with `error_number`: a FIFO opened without waiting has no reader; a
// regular file this run may neither write nor free of its protection is
// read-only for it.
ErrorCode WriteOpenError(mode_t type, int error_number) {
  if (S_ISFIFO(type) && error_number == ENXIO) return ErrorCode::kPipeNotConnected;
  if (S_ISREG(type) && (error_number == EACCES || error_number == EPERM)) {
    return ErrorCode::kFileReadOnly;
  }
  return posix::ErrorFromErrno(error_number, ErrorCode::kAccessDenied);
}

}  // namespace

ErrorCode File::Open(TextView name) {
  GiveWay();
  const std::optional<std::string> native = posix::NativeName(name);
  if (!native) return ErrorCode::kInvalidName;

  int flags = kOpenFlags | O_RDONLY;
  if (IsFifo(*native)) flags &= ~O_NONBLOCK;
  const int opened = OpenRetried(native->c_str(), flags);
  if (opened < 0) return OpenError(*native, errno);
  posix::UniqueDescriptor descriptor(opened);

  mode_t type = 0;
  if (const ErrorCode refused = AdmittedType(descriptor.Get(), type);
      refused != ErrorCode::kSuccess) {
    return refused;
  }
  if (fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
  }
  handle_ = descriptor.Release();
  stream_ = !S_ISREG(type);
  return ErrorCode::kSuccess;
}

ErrorCode ReachedOutput::Open(TextView name) {
  reached_.GiveWay();
  folder_.GiveWay();
  name_.clear();
  name_in_folder_.clear();
  missing_ = false;
  reopen_for_writing_ = false;
  const std::optional<std::string> native = posix::NativeName(name);
  if (!native) return ErrorCode::kInvalidName;
  posix::UniqueDescriptor descriptor(OpenRetried(native->c_str(), kReachFlags));
  if (!descriptor.IsValid()) {
    if (errno != ENOENT) return OpenError(*native, errno);
    // Nothing there: the folder is held, where the file will be made.
    const auto [folder, last] = FolderAndLastName(*native);
    posix::UniqueDescriptor held(OpenRetried(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!held.IsValid()) return OpenError(*native, ENOENT);
    if (last.empty()) return posix::ErrorFromErrno(EISDIR, ErrorCode::kAccessDenied);
    folder_.handle_ = held.Release();
    name_ = Text(name);
    name_in_folder_ = posix::TextFromNative(last);
    missing_ = true;
    return ErrorCode::kSuccess;
  }
  mode_t type = 0;
  if (const ErrorCode refused = AdmittedType(descriptor.Get(), type);
      refused != ErrorCode::kSuccess) {
    return refused;
  }
  reached_.handle_ = descriptor.Release();
  reached_.stream_ = !S_ISREG(type);
  name_ = Text(name);
  reopen_for_writing_ = true;
  return ErrorCode::kSuccess;
}

ErrorCode ReachedOutput::MakeWritable(File& output) {
  output.GiveWay();
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  if (std::exchange(missing_, false)) {
    const File folder = std::move(folder_);
    const std::optional<std::string> last = posix::NativeName(name_in_folder_);
    if (!last) return ErrorCode::kInvalidName;
    bool writable = false;
    posix::UniqueDescriptor created(
        CreateOutput(static_cast<int>(folder.handle_), last->c_str(), writable));
    if (!created.IsValid()) {
      return OpenError(posix::NativeName(name_).value_or(*last), errno);
    }
    mode_t type = 0;
    if (const ErrorCode refused = AdmittedType(created.Get(), type);
        refused != ErrorCode::kSuccess) {
      return refused;
    }
    reached_.handle_ = created.Release();
    reached_.stream_ = !S_ISREG(type);
    reopen_for_writing_ = !writable;
  }
  folder_.GiveWay();
  File file = std::move(reached_);
  if (std::exchange(reopen_for_writing_, false)) {
    const int reached = static_cast<int>(file.handle_);
    struct stat status {};
    if (fstat(reached, &status) != 0) {
      return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
    }
    const std::string self = posix::NameOfDescriptor(reached);
    // An existing read-only output is replaced like any other; a device or
    // a FIFO keeps its rights.
    if (S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0 &&
        chmod(self.c_str(), (status.st_mode & 07777) | S_IWUSR) != 0) {
      return WriteOpenError(status.st_mode, errno);
    }
    posix::UniqueDescriptor writer(OpenRetried(self.c_str(), kOpenFlags | O_WRONLY));
    if (!writer.IsValid()) return WriteOpenError(status.st_mode, errno);
    struct stat again {};
    if (fstat(writer.Get(), &again) != 0) {
      return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
    }
    if (posix::IdentityFrom(again) != posix::IdentityFrom(status)) return ErrorCode::kAccessDenied;
    close(static_cast<int>(std::exchange(file.handle_, writer.Release())));
  }
  const int descriptor = static_cast<int>(file.handle_);
  if (!file.IsStream()) {
    const ErrorCode locked = posix::LockExclusively(descriptor);
    if (locked != ErrorCode::kSuccess) return locked;
  }
  // The access mode stays as the open set it: F_SETFL changes only the
  // status flags, and clearing them takes away the open's O_NONBLOCK, so
  // that a write to a full pipe or FIFO waits again.
  if (fcntl(descriptor, F_SETFL, 0) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
  }
  output = std::move(file);
  return ErrorCode::kSuccess;
}

ErrorCode File::OpenStandardInput() {
  GiveWay();
  if (posix::WasClosedAtStart(STDIN_FILENO)) return ErrorCode::kReadFault;
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  const off_t origin = lseek(STDIN_FILENO, 0, SEEK_CUR);
  if (S_ISREG(status.st_mode) && origin >= 0) {
    // The file opened anew, with a position of its own from where standard
    // input stands, so that the reads leave standard input's position alone.
    posix::UniqueDescriptor reopened(
        open(posix::NameOfDescriptor(STDIN_FILENO).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat again {};
    if (reopened.Get() >= 0 && fstat(reopened.Get(), &again) == 0 &&
        posix::IdentityFrom(again) == posix::IdentityFrom(status) &&
        lseek(reopened.Get(), origin, SEEK_SET) == origin) {
      handle_ = reopened.Release();
      stream_ = false;
      origin_ = origin;
      return ErrorCode::kSuccess;
    }
  }
  // A pipe, a terminal, or a file that cannot be opened anew: read in order
  // from where it stands, as a stream.
  const int duplicate = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
  if (duplicate < 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  handle_ = duplicate;
  stream_ = true;
  return ErrorCode::kSuccess;
}

ErrorCode File::OpenTemporary() {
  GiveWay();
  // In $TMPDIR, else in the system's temporary folder.
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = P_tmpdir;
  const int descriptor =
      posix::OpenTemporaryFile(folder, posix::TemporaryFileKind::kUnnamedWherePossible);
  if (descriptor < 0) return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  handle_ = descriptor;
  stream_ = false;
  return ErrorCode::kSuccess;
}

ErrorCode File::OpenStandardOutput() {
  GiveWay();
  if (posix::WasClosedAtStart(STDOUT_FILENO)) return ErrorCode::kWriteFault;
  posix::UniqueDescriptor duplicate(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
  if (!duplicate.IsValid()) return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  struct stat status {};
  if (fstat(duplicate.Get(), &status) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  handle_ = duplicate.Release();
  stream_ = !S_ISREG(status.st_mode);
  return ErrorCode::kSuccess;
}

ErrorCode File::Read(void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  return posix::ReadOnce(static_cast<int>(handle_), buffer, size, done);
}

ErrorCode File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max() - origin_)) {
    return ErrorCode::kSuccess;
  }
  const ssize_t count = posix::RetryAfterSignal(pread, static_cast<int>(handle_), buffer,
                                                std::min(size, posix::kMostPerCall),
                                                static_cast<off_t>(offset) + origin_);
  if (count < 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  done = static_cast<std::size_t>(count);
  return ErrorCode::kSuccess;
}

ErrorCode File::WriteAll(std::span<const std::string_view> slices) {
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  const int descriptor = static_cast<int>(handle_);
  std::array<iovec, kGatheredSlices> vector;
  // The slice written next, and how much of it is written already.
  std::size_t next = 0;
  std::size_t written = 0;
  while (next < slices.size()) {
    std::size_t count = 0;
    for (std::size_t i = next; i < slices.size() && count < vector.size(); ++i) {
      const std::string_view rest = slices[i].substr(i == next ? written : 0);
      if (rest.empty()) continue;
      vector[count++] = {const_cast<char*>(rest.data()), rest.size()};
    }
    if (count == 0) break;
    const ssize_t result =
        posix::RetryAfterSignal(writev, descriptor, vector.data(), static_cast<int>(count));
    if (result < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A descriptor that someone else made non-blocking: one slice at a
        // time, waiting as it takes.
        std::size_t done = 0;
        const std::string_view rest = slices[next].substr(written);
        const ErrorCode error = posix::WriteAll(descriptor, rest.data(), rest.size(), done);
        if (error != ErrorCode::kSuccess) return error;
        ++next;
        written = 0;
        continue;
      }
      return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
    }
    if (result == 0)
      return ErrorCode::kWriteFault;  // no progress, and none to expect from trying again
    auto moved = static_cast<std::size_t>(result);
    while (next < slices.size() && moved >= slices[next].size() - written) {
      moved -= slices[next].size() - written;
      ++next;
      written = 0;
    }
    written += moved;
  }
  return ErrorCode::kSuccess;
}

ErrorCode File::Stamp(FileStamp& stamp) const {
  stamp = {};
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  struct stat status {};
  if (fstat(static_cast<int>(handle_), &status) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  }
  stamp.identity = posix::IdentityFrom(status);
  stamp.size = std::max<std::int64_t>(status.st_size - origin_, 0);
#if SEITENTAUSCH_HAVE_ST_MTIM
  stamp.modified =
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
#else
  // A status without nanoseconds: the whole seconds.
  stamp.modified = static_cast<std::int64_t>(status.st_mtime) * 1'000'000'000;
#endif
  return ErrorCode::kSuccess;
}

ErrorCode File::WritePosition(std::int64_t& position) const {
  position = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  const int descriptor = static_cast<int>(handle_);
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  if ((flags & O_APPEND) != 0) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
    position = status.st_size;
    return ErrorCode::kSuccess;
  }
  const off_t at = lseek(descriptor, 0, SEEK_CUR);
  if (at < 0) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  position = at;
  return ErrorCode::kSuccess;
}

ErrorCode File::Truncate(std::int64_t length) {
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  if (length < 0) return ErrorCode::kInvalidParameter;
  const int descriptor = static_cast<int>(handle_);
  const int result = posix::RetryAfterSignal(ftruncate, descriptor, static_cast<off_t>(length));
  if (result != 0) return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  // Windows cuts at the file position; it stays at the new end there.
  if (lseek(descriptor, static_cast<off_t>(length), SEEK_SET) < 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  return ErrorCode::kSuccess;
}

ErrorCode File::Close() {
  if (!IsOpen()) return ErrorCode::kSuccess;
  origin_ = 0;
  const int descriptor = static_cast<int>(std::exchange(handle_, kClosed));
  // The descriptor is gone whatever close() reports, even when it was
  // interrupted, so it is never closed twice. Any other error tells of data
  // that may not have reached the disk.
  if (close(descriptor) != 0 && errno != EINTR) {
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  return ErrorCode::kSuccess;
}

namespace posix {

ErrorCode LockExclusively(int descriptor) {
  const int result = posix::RetryAfterSignal(flock, descriptor, LOCK_EX | LOCK_NB);
  if (result == 0 || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP) {
    return ErrorCode::kSuccess;
  }
  return errno == EWOULDBLOCK ? ErrorCode::kLockViolation
                              : posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
}

}  // namespace posix
}  // namespace platform
