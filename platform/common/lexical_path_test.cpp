// The POSIX path by its text alone: "." and ".." and repeated "/" go.
#include "platform/common/lexical_path.h"

#include <gtest/gtest.h>

namespace platform::common {
namespace {

TEST(LexicallyNormalPathTest, DotsAndRepeatedSlashesGo) {
  // A final "." leaves no trailing slash but a final "./" does, since the last character of the
  // input decides. "..b" and ".c" are ordinary names, as only a whole name of one or two dots
  // counts. Backslashes, colons, blanks and surrogates pass through unchanged.
  const struct {
    Text path;
    Text normal;
  } cases[] = {
      {u"/a/b/c.brl", u"/a/b/c.brl"},
      {u"/a/./b//c.brl", u"/a/b/c.brl"},
      {u"//a///b", u"/a/b"},
      {u"/a/b/../c", u"/a/c"},
      {u"/a/b/../../..", u"/"},
      {u"/..", u"/"},
      {u"/", u"/"},
      {u"/a/b/", u"/a/b/"},
      {u"/a/b/.", u"/a/b"},
      {u"/a/b/./", u"/a/b/"},
      {u"/a/../", u"/"},
      {u"/a/..b/.c", u"/a/..b/.c"},
      {u"/a/ b /c d", u"/a/ b /c d"},
      {u"/a/\\b:c|d", u"/a/\\b:c|d"},
      {u"/caf\xDCE9/\U0001F600", u"/caf\xDCE9/\U0001F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LexicallyNormalPath(c.path), c.normal) << testing::PrintToString(c.path);
  }
}

}  // namespace
}  // namespace platform::common
