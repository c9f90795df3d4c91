// The path separators of both platforms, checked in either build. What the
// other facts of a build do shows in its end-to-end transcripts: the build
// tag in the banner, the line end of every line, where the beep goes, the
// option prefix, and whether "TEST.BRL" names the file "test.brl".
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
