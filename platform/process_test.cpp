// The process services.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"

namespace {

TEST(SetErrorModeTest, ReturnsThePreviousMode) {
  const std::uint32_t before = platform::SetErrorMode(platform::kFailCriticalErrors);
  EXPECT_EQ(platform::SetErrorMode(before), platform::kFailCriticalErrors);
  EXPECT_EQ(platform::SetErrorMode(before), before);
}

TEST(ExecutablePathTest, NamesThisProgramsFile) {
  const std::filesystem::path path(platform::ExecutablePath());
  EXPECT_TRUE(path.is_absolute()) << path;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  EXPECT_EQ(path.stem(), "st_platform_tests");
}

}  // namespace
