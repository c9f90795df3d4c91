// Full-path expansion by the text alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(PosixFullPathTest, DotsAndRepeatedSlashesGo) {
  const Text here(std::filesystem::current_path().u16string());
  const struct {
    Text name;
    Text expansion;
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
      {u"c.brl", here + u"/c.brl"},
      {u"./c.brl", here + u"/c.brl"},
      {u"sub/../c.brl", here + u"/c.brl"},
      {u".", here},
      {u"sub/", here + u"/sub/"},
      {u"", u""},
      {Text(u"a\0b", 3), u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullPathName(c.name), c.expansion) << testing::PrintToString(c.name);
  }
}

}  // namespace
}  // namespace platform
