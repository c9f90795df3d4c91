// The Windows conventions of the process services.
#include <gtest/gtest.h>

#include <variant>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(Win32ProcessTest, TheCommandLineComesWholeAndNamesTheProgram) {
  static_assert(kArgumentConvention == ArgumentConvention::kWindows);
  const CommandLine line = ProcessCommandLine();
  const auto* whole = std::get_if<WholeCommandLine>(&line);
  ASSERT_NE(whole, nullptr);
  // The line holds the program's name as its starter wrote it, perhaps with a path, quotes and
  // arguments, so the search ignores case and position.
  EXPECT_NE(UpperCase(whole->line).find(u"ST_PLATFORM_TESTS"), Text::npos);
}

TEST(Win32ProcessTest, PathsAreCutAfterBackslashAndColon) {
  const Text path = ExecutablePath();
  // ExecutablePath returns empty text on failure, and substr(1, 2) would throw on that.
  ASSERT_GT(path.size(), 3u);
  // Skips the drive letter: C:\x.exe gives the colon and backslash, while a \\server path would
  // fail.
  EXPECT_EQ(path.substr(1, 2), u":\\");
  EXPECT_TRUE(IsPathSeparator(u'\\'));
  EXPECT_TRUE(IsPathSeparator(u':'));
  EXPECT_FALSE(IsPathSeparator(u'/'));
}

}  // namespace
}  // namespace platform
