// Full-path expansion the way the system resolves a name: the folder part
// as the kernel walks it (links followed, "." and ".." taken after them, as
// realpath() does), then the last name after it. So "link/../x", with link a
// link to a folder, is the x beside the link's target, not beside the link,
// and every lookup of the expansion reaches the file an open of the name
// reaches. Only where the folder does not exist are "." and ".." and
// repeated "/" taken out of the text (platform/common/lexical_path.h).
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/common/lexical_path.h"
#include "platform/platform.h"
#include "platform/posix/file_names.h"

namespace platform {
namespace {

std::optional<Text> CurrentDirectory() {
  std::string path(256, '\0');
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    path.resize(path.size() * 2);
  }
  path.resize(path.find('\0'));
  return posix::TextFromNative(path);
}

// The expansion by the text alone.
Text LexicalFullPath(TextView name) {
  if (name.front() == u'/') return common::LexicallyNormalPath(name);
  const std::optional<Text> directory = CurrentDirectory();
  if (!directory) return {};
  return common::LexicallyNormalPath(*directory + u'/' + Text(name));
}

struct FreeDeleter {
  void operator()(char* memory) const { free(memory); }
};

// The folder as the kernel reaches it, links followed; nothing when it does
// not exist, cannot be searched or is no folder.
std::optional<std::string> ResolvedFolder(const std::string& folder) {
  const std::unique_ptr<char, FreeDeleter> resolved(realpath(folder.c_str(), nullptr));
  if (!resolved) return std::nullopt;
  struct stat status {};
  if (stat(resolved.get(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return std::string(resolved.get());
}

}  // namespace

Text FullPathName(TextView name) {
  if (name.empty() || name.find(u'\0') != TextView::npos) return {};
  const std::optional<std::string> native = posix::NativeName(name);
  // No file has a name that has no bytes; only its text can be expanded.
  if (!native) return LexicalFullPath(name);

  // The folder part, up to and with the last "/", and the last name after
  // it. A last name of "." or ".." names a folder itself: all of the name is
  // then the folder.
  const std::size_t slash = native->rfind('/');
  std::string folder = slash == std::string::npos ? "." : native->substr(0, slash + 1);
  std::string last = slash == std::string::npos ? *native : native->substr(slash + 1);
  if (last == "." || last == "..") {
    folder = *native;
    last.clear();
  }

  std::optional<std::string> path = ResolvedFolder(folder);
  if (!path) return LexicalFullPath(name);
  // A name that ends with "/" says that it names a folder; its expansion
  // says so too.
  if (!last.empty() || native->back() == '/') {
    if (path->back() != '/') *path += '/';
    *path += last;
  }
  return posix::TextFromNative(*path);
}

}  // namespace platform
