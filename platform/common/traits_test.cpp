// The facts of both platforms, checked in either build, and the ones the
// build in hand uses.
#include <gtest/gtest.h>

#include <sstream>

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

TEST(TraitsTest, EachPlatformItsOwn) {
  EXPECT_EQ(Win32Traits::kArgumentConvention, ArgumentConvention::kWindows);
  EXPECT_EQ(Win32Traits::kConsoleLineEnd, u"\r\n");
  EXPECT_EQ(Win32Traits::kBuildTag, u"Win64");
  EXPECT_FALSE(Win32Traits::kBeepIsWrittenToAStream);
  EXPECT_TRUE(Win32Traits::kFileNamesIgnoreCase);
  EXPECT_EQ(PosixTraits::kArgumentConvention, ArgumentConvention::kPosix);
  EXPECT_EQ(PosixTraits::kConsoleLineEnd, u"\n");
  EXPECT_EQ(PosixTraits::kBuildTag, u"Linux");
  EXPECT_TRUE(PosixTraits::kBeepIsWrittenToAStream);
  EXPECT_FALSE(PosixTraits::kFileNamesIgnoreCase);
}

TEST(TraitsTest, TheBuildUsesTheSetOfItsPlatform) {
#if defined(_WIN32)
  EXPECT_EQ(kArgumentConvention, ArgumentConvention::kWindows);
  EXPECT_EQ(kBuildTag, u"Win64");
#else
  EXPECT_EQ(kArgumentConvention, ArgumentConvention::kPosix);
  EXPECT_EQ(kBuildTag, u"Linux");
#endif
  EXPECT_EQ(kConsoleLineEnd, Traits::kConsoleLineEnd);
  EXPECT_EQ(kBeepIsWrittenToAStream, Traits::kBeepIsWrittenToAStream);
  EXPECT_EQ(kFileNamesIgnoreCase, Traits::kFileNamesIgnoreCase);
  static_assert(IsPathSeparator(u'/') == Traits::IsPathSeparator(u'/'));
}

TEST(ErrorCodeTest, PrintsItsNumber) {
  std::ostringstream out;
  out << ErrorCode::kDiskFull << ' ' << ErrorCode{38};
  EXPECT_EQ(out.str(), "112 38");
}

}  // namespace
}  // namespace platform
