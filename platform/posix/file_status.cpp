// What the system knows of a named file, links followed: existence, size,
// kind and identity; and what it knows of standard input before it is read.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/posix/file_names.h"
#include "platform/posix/system.h"

namespace platform {
namespace {

// The status of the file `name` reaches, or nothing when there is none.
std::optional<struct stat> StatusOf(TextView name) {
  const std::optional<std::string> native = posix::NativeName(name);
  if (!native) return std::nullopt;
  struct stat status {};
  // A link is followed, so a dangling one gives nothing; so does every other failure, whatever
  // errno says.
  if (stat(native->c_str(), &status) != 0) return std::nullopt;
  return status;
}

}  // namespace

bool FileExists(TextView name) {
  const auto status = StatusOf(name);
  // Only a folder is turned down: a FIFO or a device counts as existing.
  return status && !S_ISDIR(status->st_mode);
}

Presence PresenceAt(TextView name) {
  const std::optional<std::string> native = posix::NativeName(name);
  if (!native) return Presence::kMissing;
  struct stat status {};
  if (stat(native->c_str(), &status) != 0) {
    // EACCES means that a folder on the way may not be searched, so the file may still exist.
    // StatusOf would fold this case into "nothing", hence the separate stat here.
    return errno == EACCES ? Presence::kOutOfReach : Presence::kMissing;
  }
  return S_ISDIR(status.st_mode) ? Presence::kFolder : Presence::kFile;
}

std::optional<std::int64_t> FileSizeAt(TextView full_path) {
  const auto status = StatusOf(full_path);
  if (!status) return std::nullopt;
  // The system's own size for a folder depends on the file system, so it is not passed on.
  if (S_ISDIR(status->st_mode)) return 0;
  return status->st_size;
}

bool IsStreamAt(TextView name) {
  const auto status = StatusOf(name);
  return status && (S_ISFIFO(status->st_mode) || S_ISCHR(status->st_mode));
}

std::optional<StandardInputStatus> StatusOfStandardInput() {
  const int descriptor = posix::DescriptorOf(StandardStream::kInput);
  struct stat status {};
  if (posix::WasClosedAtStart(descriptor) || fstat(descriptor, &status) != 0) return std::nullopt;
  StandardInputStatus input;
  input.identity = posix::IdentityFrom(status);
  // Wider than IsStreamAt: whatever is not a regular file counts, a socket too.
  input.stream = !S_ISREG(status.st_mode);
  if (!input.stream) {
    // Moving by 0 only asks for the position. With 5 bytes and position 2, 3 remain; a position
    // past the end gives 0, and a failed lseek (-1) counts as position 0.
    const off_t position = lseek(descriptor, 0, SEEK_CUR);
    input.remaining = std::max<std::int64_t>(status.st_size - std::max<off_t>(position, 0), 0);
  }
  return input;
}

std::optional<FileIdentity> IdentityOf(TextView name) {
  const auto status = StatusOf(name);
  if (!status) return std::nullopt;
  return posix::IdentityFrom(*status);
}

std::optional<FileIdentity> IdentityOf(StandardStream stream) {
  const int descriptor = posix::DescriptorOf(stream);
  struct stat status {};
  // Devices get no identity here, though the overload for names gives them one; a pipe keeps its
  // own.
  if (posix::WasClosedAtStart(descriptor) || fstat(descriptor, &status) != 0 ||
      S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return std::nullopt;
  }
  return posix::IdentityFrom(status);
}

}  // namespace platform
