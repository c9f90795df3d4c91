// The regular files a folder holds.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/errors.h"
#include "platform/posix/file_names.h"

namespace platform {
namespace {

struct FolderCloser {
  void operator()(DIR* folder) const { closedir(folder); }
};
using UniqueFolder = std::unique_ptr<DIR, FolderCloser>;

}  // namespace

ErrorCode RegularFilesIn(TextView folder, std::vector<Text>& names) {
  // Cleared before the first return, so a failed call leaves no names of an earlier one.
  names.clear();
  const std::optional<std::string> native = posix::NativeName(folder);
  if (!native) return ErrorCode::kInvalidName;
  const UniqueFolder listing(opendir(native->c_str()));
  if (!listing) return posix::ErrorFromErrno(errno, ErrorCode::kReadFault);
  // The descriptor belongs to the listing and is closed with it; it must not be closed separately.
  const int folder_descriptor = dirfd(listing.get());
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat status {};
    // Looking up from the open folder makes the current directory irrelevant. Flags of 0 follow
    // links, so a link to a regular file is listed under the link's name, and a dangling link is
    // skipped.
    if (fstatat(folder_descriptor, entry->d_name, &status, 0) != 0) continue;
    if (S_ISREG(status.st_mode)) names.push_back(posix::TextFromNative(name));
  }
  return ErrorCode::kSuccess;
}

}  // namespace platform
