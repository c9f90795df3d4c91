// The new file that replaces a named regular output once the book in it is
// whole. Every step is made in the folder that holds the reached file, on
// its descriptor, and never by a path again. Beside an existing output the
// file is made unnamed (O_TMPFILE), so that even SIGKILL leaves nothing, and
// at Commit it is linked under a name of this program's and exchanged with
// the output in one step (renameat2); the old output, held locked, tells a
// second run that this one saves it. For a new name, and where the file
// system has no unnamed files, the file has that name from the start, held
// locked, so that a second run on the same name finds it. What an earlier
// run left under such a name is removed before a new one is made, and
// nothing else.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/common/replacement_name.h"
#include "platform/platform.h"
#include "platform/posix/errors.h"
#include "platform/posix/file_names.h"
#include "platform/posix/interruption.h"
#include "platform/posix/system.h"

namespace platform {
namespace {

constexpr int kSettled = O_CLOEXEC | O_NOCTTY;

// The unique part of a new file's name: random where the system gives it,
// else the time and the process.
std::uint64_t UniqueNumber() {
  std::uint64_t number = 0;
  if (getrandom(&number, sizeof number, GRND_NONBLOCK) == sizeof number) return number;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  static std::uint64_t count = 0;
  return (static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec) ^
         (static_cast<std::uint64_t>(getpid()) << 40) ^ ++count;
}

std::string NewFileName(const std::string& output_name) {
  return common::ReplacementName<char>(output_name, UniqueNumber());
}

// True where `name` in `folder` is, itself and not through a link, the
// regular file `identity`.
bool NameReaches(int folder, const std::string& name, const FileIdentity& identity) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(status.st_mode) && posix::IdentityFrom(status) == identity;
}

// Where a reached file lies: the folder that holds it and its name there,
// found from the descriptor (a link's target's, not the link's) and checked
// to reach that very file; nothing where it cannot be told.
struct Placement {
  posix::UniqueDescriptor folder{-1};
  std::string name;
};

std::optional<Placement> PlacementOf(int reached, const FileIdentity& identity) {
  std::string path(PATH_MAX, '\0');
  const ssize_t length =
      readlink(posix::NameOfDescriptor(reached).c_str(), path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path[0] != '/') {
    return std::nullopt;
  }
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  const std::string folder_path = slash == 0 ? "/" : path.substr(0, slash);
  Placement placement;
  placement.name = path.substr(slash + 1);
  placement.folder = posix::UniqueDescriptor(posix::RetryAfterSignal(
      [](const char* in) { return open(in, O_PATH | O_DIRECTORY | O_CLOEXEC); },
      folder_path.c_str()));
  if (!placement.folder.IsValid() || placement.name.empty() ||
      !NameReaches(placement.folder.Get(), placement.name, identity)) {
    return std::nullopt;
  }
  return placement;
}

// Removes the new files that earlier runs left for the output `output_name`
// in `folder`: a name of this program's for that output, a regular file
// itself (no link followed), that no live run holds (its lock is free) and
// that the name still reaches once the lock is taken. Nothing else. Returns
// kLockViolation where a live run holds one: it is saving this output.
ErrorCode RemoveLeftovers(int folder, const std::string& output_name) {
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | kSettled);
  // A folder that cannot be read keeps what it holds.
  if (listing < 0) return ErrorCode::kSuccess;
  DIR* const entries = fdopendir(listing);
  if (entries == nullptr) {
    close(listing);
    return ErrorCode::kSuccess;
  }
  std::vector<std::string> found;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (common::IsReplacementName<char>(name, output_name)) found.emplace_back(name);
  }
  closedir(entries);
  ErrorCode live = ErrorCode::kSuccess;
  for (const std::string& name : found) {
    // Opened for either access, so that its lock can be asked for.
    posix::UniqueDescriptor left(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | kSettled));
    if (!left.IsValid() && errno == EACCES) {
      left = posix::UniqueDescriptor(
          openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | kSettled));
    }
    struct stat status {};
    if (!left.IsValid() || fstat(left.Get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (posix::RetryAfterSignal(flock, left.Get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) live = ErrorCode::kLockViolation;
      continue;
    }
    if (NameReaches(folder, name, posix::IdentityFrom(status))) unlinkat(folder, name.c_str(), 0);
  }
  return live;
}

// The new file under a new name of this program's, as CreateNewFile makes
// it where it makes no unnamed one.
int CreateNamedFile(int folder, const std::string& output_name, std::string& name) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const posix::InterruptionsHeldBack held_back;
    std::string candidate = NewFileName(output_name);
    const int created = posix::RetryAfterSignal(
        [](int at, const char* in) {
          return openat(at, in, O_CREAT | O_EXCL | O_NOFOLLOW | O_RDWR | kSettled, 0600);
        },
        folder, candidate.c_str());
    if (created >= 0) {
      posix::RemoveOnInterruption(folder, candidate.c_str());
      name = std::move(candidate);
      return created;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The new file in `folder`, open for reading and writing with no access for
// anyone else: unnamed where `unnamed` asks for it and the file system can
// make it so, else under a new name of this program's for `output_name`,
// which every catchable terminating signal removes from the moment it
// exists. Returns the descriptor, or -1 with errno; `name` is the name it
// got, empty for none.
int CreateNewFile(int folder, const std::string& output_name, bool unnamed, std::string& name) {
  name.clear();
#if SEITENTAUSCH_HAVE_O_TMPFILE
  if (!unnamed) return CreateNamedFile(folder, output_name, name);
  const int made = posix::RetryAfterSignal(
      [](int at) { return openat(at, ".", O_TMPFILE | O_RDWR | kSettled, 0600); }, folder);
  // A file system without unnamed files says so in one of three ways.
  if (made >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return made;
#else
  static_cast<void>(unnamed);
#endif
  return CreateNamedFile(folder, output_name, name);
}

// True where the file grants access beyond its mode bits (a POSIX access
// control list), which a new file would not carry over: such an output is
// written in place.
bool HasAccessList(int descriptor) {
  return fgetxattr(descriptor, "system.posix_acl_access", nullptr, 0) >= 0;
}

// A create the folder refuses: the output is written in place instead.
bool FolderRefusesNewFiles(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
}

// The rights a new file gets: 0666 less the umask.
std::uint32_t NewFileRights() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The old output opened again through its descriptor with `access`, checked
// to be the same file; invalid with errno where it cannot be.
posix::UniqueDescriptor OpenAgain(int reached, int access, const FileIdentity& identity) {
  const std::string self = posix::NameOfDescriptor(reached);
  posix::UniqueDescriptor again(posix::RetryAfterSignal(
      [](const char* in, int how) { return open(in, how); }, self.c_str(), access | kSettled));
  struct stat status {};
  if (again.IsValid() &&
      (fstat(again.Get(), &status) != 0 || posix::IdentityFrom(status) != identity)) {
    errno = EACCES;
    return posix::UniqueDescriptor(-1);
  }
  return again;
}

// True for the ways a file system says that it cannot exchange names or
// refuse to replace one (renameat2's flags).
bool CannotExchange(int error_number) {
  return error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

// Puts the new file, linked as `name`, in place of `output` in `folder`: in
// one step that exchanges the two names where the output exists, so that
// the old file stays whole until the new one has its name, and is then
// removed; the output must still be the file held (`held`, or missing where
// `held` is nothing). `ours` tells whether `name` still holds the new file
// afterwards: it does where nothing was placed, unless another file that had
// taken the output's name could not be given it back.
ErrorCode Place(int folder, const std::string& name, const std::string& output,
                const std::optional<FileIdentity>& held, bool& ours) {
  ours = true;
  if (!held) {
    if (renameat2(folder, name.c_str(), folder, output.c_str(), RENAME_NOREPLACE) == 0) {
      ours = false;
      return ErrorCode::kSuccess;
    }
    if (errno == EEXIST) return ErrorCode::kSharingViolation;
    if (!CannotExchange(errno)) return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
    struct stat status {};
    if (fstatat(folder, output.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
      return ErrorCode::kSharingViolation;
    }
  } else {
    if (renameat2(folder, name.c_str(), folder, output.c_str(), RENAME_EXCHANGE) == 0) {
      if (NameReaches(folder, name, *held)) {
        ours = false;
        unlinkat(folder, name.c_str(), 0);
        return ErrorCode::kSuccess;
      }
      // Another file had taken the output's name: it gets it back.
      ours = renameat2(folder, name.c_str(), folder, output.c_str(), RENAME_EXCHANGE) == 0;
      return ErrorCode::kSharingViolation;
    }
    if (!CannotExchange(errno)) return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
    if (!NameReaches(folder, output, *held)) return ErrorCode::kSharingViolation;
  }
  // A file system that cannot exchange names: the new file replaces the old
  // one by the plain rename, which is one step too.
  if (renameat(folder, name.c_str(), folder, output.c_str()) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  ours = false;
  return ErrorCode::kSuccess;
}

}  // namespace

ErrorCode ReachedOutput::MakeWritable(WritableOutput& output) {
  output.emplace<File>();
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  const auto in_place = [&] { return MakeWritable(std::get<File>(output)); };
  if (!missing_ && reached_.IsStream()) return in_place();
  const std::optional<std::string> name_in_folder = posix::NativeName(name_in_folder_);
  posix::UniqueDescriptor folder(-1);
  std::string name;
  posix::UniqueDescriptor held(-1);
  std::optional<FileIdentity> held_identity;
  struct stat status {};
  std::uint32_t rights = 0;
  if (missing_) {
    // A link that leads nowhere, or a file made since Open: the system's
    // create, in place.
    if (!name_in_folder || fstatat(static_cast<int>(folder_.handle_), name_in_folder->c_str(),
                                   &status, AT_SYMLINK_NOFOLLOW) == 0) {
      return in_place();
    }
    folder =
        posix::UniqueDescriptor(static_cast<int>(std::exchange(folder_.handle_, File::kClosed)));
    name = *name_in_folder;
    rights = NewFileRights();
  } else {
    const int reached = static_cast<int>(reached_.handle_);
    if (fstat(reached, &status) != 0) return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
    // The other names of a file with several would keep the old book.
    if (status.st_nlink > 1) return in_place();
    const FileIdentity identity = posix::IdentityFrom(status);
    std::optional<Placement> placement = PlacementOf(reached, identity);
    if (!placement) return in_place();
    // Only a file this run may change is replaced: one it can write, or
    // its own, whose protection the design lifts.
    held = OpenAgain(reached, O_WRONLY, identity);
    if (!held.IsValid() && errno == EACCES && status.st_uid == geteuid()) {
      held = OpenAgain(reached, O_RDONLY, identity);
    }
    if (!held.IsValid() || HasAccessList(held.Get())) return in_place();
    const ErrorCode locked = posix::LockExclusively(held.Get());
    if (locked != ErrorCode::kSuccess) return locked;
    folder = std::move(placement->folder);
    name = std::move(placement->name);
    held_identity = identity;
    rights = (status.st_mode & 07777) | S_IWUSR;
  }
  if (common::ReplacementName<char>(name, 0).size() > NAME_MAX) {
    held = posix::UniqueDescriptor(-1);
    return in_place();
  }
  const int folder_descriptor = folder.Get();
  const ErrorCode live = RemoveLeftovers(folder_descriptor, name);
  if (live != ErrorCode::kSuccess) return live;
  // A new name's new file has a name from the start, which a second run on
  // it finds held; an existing output is held itself.
  std::string new_name;
  const int created = CreateNewFile(folder_descriptor, name, held.IsValid(), new_name);
  if (created < 0) {
    if (held.IsValid() && FolderRefusesNewFiles(errno)) {
      held = posix::UniqueDescriptor(-1);
      return in_place();
    }
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  // From here on the replacement removes what it made, however it ends.
  OutputReplacement replacement;
  replacement.new_file_.handle_ = created;
  replacement.new_name_ = posix::TextFromNative(new_name);
  replacement.named_ = !new_name.empty();
  replacement.armed_ = true;
  replacement.folder_.handle_ = folder.Release();
  replacement.output_name_ = posix::TextFromNative(name);
  replacement.rights_ = rights;
  replacement.held_output_.handle_ = held.Release();
  const ErrorCode locked = posix::LockExclusively(created);
  if (locked != ErrorCode::kSuccess) return locked;
  // The owner and the group of the old output; where the system does not let
  // them be given, the output is written in place, which keeps them.
  struct stat made {};
  if (fstat(created, &made) != 0) return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
  if (held_identity && (made.st_uid != status.st_uid || made.st_gid != status.st_gid) &&
      fchown(created, status.st_uid, status.st_gid) != 0) {
    replacement = OutputReplacement();
    return in_place();
  }
  reached_.GiveWay();
  folder_.GiveWay();
  missing_ = false;
  reopen_for_writing_ = false;
  output = std::move(replacement);
  return ErrorCode::kSuccess;
}

ErrorCode OutputReplacement::Commit() {
  if (!armed_) return ErrorCode::kInvalidParameter;
  const int file = static_cast<int>(new_file_.handle_);
  const int folder = static_cast<int>(folder_.handle_);
  const std::optional<std::string> output = posix::NativeName(output_name_);
  std::optional<std::string> name = posix::NativeName(new_name_);
  if (!output || !name) return ErrorCode::kInvalidName;
  // The bytes on the disk before the name may reach them.
  if (posix::RetryAfterSignal(fdatasync, file) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
  }
  if (fchmod(file, static_cast<mode_t>(rights_)) != 0) {
    return posix::ErrorFromErrno(errno, ErrorCode::kAccessDenied);
  }
  std::optional<FileIdentity> held;
  if (held_output_.IsOpen()) {
    struct stat status {};
    if (fstat(static_cast<int>(held_output_.handle_), &status) != 0) {
      return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
    }
    held = posix::IdentityFrom(status);
  }
  {
    // No signal comes between the steps that give the new file its name and
    // put it in place: one that comes meanwhile ends the process after them.
    const posix::InterruptionsHeldBack held_back;
    if (!named_) {
      const std::string self = posix::NameOfDescriptor(file);
      for (int attempt = 0;; ++attempt) {
        name = NewFileName(*output);
        if (linkat(AT_FDCWD, self.c_str(), folder, name->c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST || attempt == 7) {
          return posix::ErrorFromErrno(errno, ErrorCode::kWriteFault);
        }
      }
      named_ = true;
      new_name_ = posix::TextFromNative(*name);
      posix::RemoveOnInterruption(folder, name->c_str());
    }
    bool ours = true;
    const ErrorCode placed = Place(folder, *name, *output, held, ours);
    named_ = ours;
    if (placed != ErrorCode::kSuccess) return placed;
    armed_ = false;
    posix::StopRemovingOnInterruption();
  }
  // The folder on the disk too, so that the new name outlives a power cut;
  // a folder that cannot be opened for it is left to the system.
  const posix::UniqueDescriptor listing(openat(folder, ".", O_RDONLY | O_DIRECTORY | kSettled));
  if (listing.IsValid()) {
    IgnoreError(fsync(listing.Get()) == 0 ? ErrorCode::kSuccess : ErrorCode::kWriteFault);
  }
  IgnoreError(held_output_.Close());  // never written: its close changes nothing
  folder_.GiveWay();
  return new_file_.Close();
}

void OutputReplacement::Abandon() noexcept {
  if (!std::exchange(armed_, false)) return;
  if (named_) {
    const std::optional<std::string> name = posix::NativeName(new_name_);
    if (name) unlinkat(static_cast<int>(folder_.handle_), name->c_str(), 0);
    named_ = false;
  }
  posix::StopRemovingOnInterruption();
  new_file_.GiveWay();
  held_output_.GiveWay();
  folder_.GiveWay();
}

}  // namespace platform
