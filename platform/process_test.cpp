// The process services. The run's settings change something on Windows
// alone (win32/console_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "platform/platform.h"

namespace {

TEST(CommandLineTest, TheFormOfTheConvention) {
  const platform::CommandLine line = platform::ProcessCommandLine();
  // Outside a template the discarded branch is still compiled, so CommandLine must have both
  // alternatives on every platform.
  if constexpr (platform::kArgumentConvention == platform::ArgumentConvention::kWindows) {
    EXPECT_TRUE(std::holds_alternative<platform::WholeCommandLine>(line));
  } else {
    EXPECT_TRUE(std::holds_alternative<platform::ArgumentList>(line));
  }
}

TEST(ExecutablePathTest, NamesThisProgramsFile) {
  const std::filesystem::path path(platform::ExecutablePath());
  EXPECT_TRUE(path.is_absolute()) << path;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  // stem() drops the extension, so "st_platform_tests.exe" and "st_platform_tests" both pass;
  // renaming the test program breaks this line.
  EXPECT_EQ(path.stem(), "st_platform_tests");
}

}  // namespace
