// Full-path expansion by the text alone: a relative name is put after the
// current directory, then "." and ".." and repeated "/" are taken out.
// Links are not followed, so "link/.." is the folder that holds the link.
#include <errno.h>
#include <unistd.h>

#include <optional>
#include <string>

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

// `path`, absolute, with "." and ".." and empty names taken out. A trailing
// "/" stays, as it says the name is a folder.
Text Normalized(TextView path) {
  Text result;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find(u'/', start);
    if (end == TextView::npos) end = path.size();
    const TextView part = path.substr(start, end - start);
    if (part == u"..") {
      result.resize(result.empty() ? 0 : result.rfind(u'/'));
    } else if (!part.empty() && part != u".") {
      result += u'/';
      result += part;
    }
    start = end + 1;
  }
  if (result.empty() || path.back() == u'/') result += u'/';
  return result;
}

}  // namespace

Text FullPathName(TextView name) {
  if (name.empty() || name.find(u'\0') != TextView::npos) return {};
  if (name.front() == u'/') return Normalized(name);
  const std::optional<Text> directory = CurrentDirectory();
  if (!directory) return {};
  return Normalized(*directory + u'/' + Text(name));
}

}  // namespace platform
