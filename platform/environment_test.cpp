// The process environment.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(EnvironmentVariableTest, GivesTheValueOfASetVariableAndNothingForAnUnsetOne) {
  // Every process the tests run in has a search path for programs.
  const auto path = platform::EnvironmentVariable(u"PATH");
  ASSERT_TRUE(path.has_value());
  EXPECT_FALSE(path->empty());
  EXPECT_FALSE(platform::EnvironmentVariable(u"SEITENTAUSCH_NEVER_SET_7F3A").has_value());
  // A name no variable can have.
  EXPECT_FALSE(platform::EnvironmentVariable(std::u16string_view(u"PA\0TH", 5)).has_value());
}

}  // namespace
