// The Windows conventions of the process services.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(Win32ProcessTest, TheCommandLineComesWholeAndNamesTheProgram) {
  EXPECT_EQ(ArgumentConventionInUse(), ArgumentConvention::kWindows);
  EXPECT_TRUE(ArgumentList().empty());
  EXPECT_NE(UpperCase(WholeCommandLine()).find(u"ST_PLATFORM_TESTS"), Text::npos);
}

TEST(Win32ProcessTest, PathsAreCutAfterBackslashAndColon) {
  const Text path = ExecutablePath();
  ASSERT_GT(path.size(), 3u);
  EXPECT_EQ(path.substr(1, 2), u":\\");
  EXPECT_TRUE(IsPathSeparator(u'\\'));
  EXPECT_TRUE(IsPathSeparator(u':'));
  EXPECT_FALSE(IsPathSeparator(u'/'));
}

}  // namespace
}  // namespace platform
