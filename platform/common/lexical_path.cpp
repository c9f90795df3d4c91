/*
 * Rebuilds the path name by name, each with its slash in front, so that ".." can cut the result
 * back to its last slash: "/a/b" becomes "/a".
 */
#include "platform/common/lexical_path.h"

namespace platform::common {

Text LexicallyNormalPath(TextView path) {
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
  // For an empty path the result is empty too, so back() is not called on it.
  if (result.empty() || path.back() == u'/') result += u'/';
  return result;
}

}  // namespace platform::common
