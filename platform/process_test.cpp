// The process services and the run's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "platform/platform.h"

namespace {

TEST(RunSettingsTest, CriticalErrorsFailSilentlyWhileTheyAreInForce) {
  const bool before = platform::CriticalErrorsFailSilently();
  {
    const platform::RunSettings settings;
    EXPECT_TRUE(platform::CriticalErrorsFailSilently());
  }
  EXPECT_EQ(platform::CriticalErrorsFailSilently(), before);
}

TEST(CommandLineTest, TheFormOfTheConvention) {
  const platform::CommandLine line = platform::ProcessCommandLine();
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
  EXPECT_EQ(path.stem(), "st_platform_tests");
}

}  // namespace
