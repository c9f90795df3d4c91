// The path separators of both platforms and where they start a file name, checked in either build.
// What the other facts of a build do shows in its end-to-end transcripts: the build tag in the
// banner, the line end of every line, where the beep goes, the option prefix, and whether
// "TEST.BRL" names the file "test.brl".
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(TraitsTest, PathSeparators) {
  EXPECT_TRUE(Win32Traits::IsPathSeparator(u'\\'));
  EXPECT_TRUE(Win32Traits::IsPathSeparator(u':'));
  EXPECT_FALSE(Win32Traits::IsPathSeparator(u'/'));
  EXPECT_TRUE(PosixTraits::IsPathSeparator(u'/'));
  EXPECT_FALSE(PosixTraits::IsPathSeparator(u'\\'));
  EXPECT_FALSE(PosixTraits::IsPathSeparator(u':'));
  // Only the whole code unit counts: U+042F and U+025C end in the bytes of
  // "/" and "\" but are no separators.
  EXPECT_FALSE(PosixTraits::IsPathSeparator(u'\u042F'));
  EXPECT_FALSE(Win32Traits::IsPathSeparator(u'\u025C'));
}

TEST(TraitsTest, FileNameStart) {
  struct Case {
    std::u16string_view path;
    std::size_t posix;
    std::size_t win32;
  };
  const Case cases[] = {
      {u"in.brl", 0, 0},   {u"/home/a/in.brl", 8, 0}, {u"C:\\B\u00FCcher\\in.brl", 0, 10},
      {u"C:in.brl", 0, 2}, {u"ordner/", 7, 0},        {u"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::FileNameStartBy<PosixTraits>(c.path), c.posix);
    EXPECT_EQ(common::FileNameStartBy<Win32Traits>(c.path), c.win32);
  }
  EXPECT_EQ(FileNameStart(u"in.brl"), 0u);
}

}  // namespace
}  // namespace platform
