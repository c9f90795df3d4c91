#include "platform/posix/upper_case.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform::posix {
namespace {

TEST(PosixUpperCaseTest, UnicodeSimpleMapping) {
  EXPECT_EQ(UpperCase(u"\u00B5\u0131\u03C2\u01C6\u0250\u1F80"),
            u"\u039C\u0049\u03A3\u01C4\u2C6F\u1F88");
}

TEST(PosixUpperCaseTest, SurrogatesStayAsTheyAre) {
  // U+10428 has the upper case U+10400, which would need two code units.
  EXPECT_EQ(UpperCase(u"\U00010428\xD801\xDC28\xDC80"), u"\U00010428\xD801\xDC28\xDC80");
}

TEST(PosixUpperCaseTest, BasicMappingWithoutTheSystemsTables) {
  const Text lower = u"az\u00E0\u00F6\u00F7\u00F8\u00FE\u00FF\u00DF\u00B5\u044F09";
  const Text upper = u"AZ\u00C0\u00D6\u00F7\u00D8\u00DE\u0178\u00DF\u039C\u044F09";
  for (std::size_t i = 0; i < lower.size(); ++i) {
    EXPECT_EQ(BasicUpperCaseOf(lower[i]), upper[i]) << "U+" << std::hex << int{lower[i]};
  }
}

}  // namespace
}  // namespace platform::posix
