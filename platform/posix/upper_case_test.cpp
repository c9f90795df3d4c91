// Upper-casing by the system's Unicode tables; the Latin-1 fallback is tested
// in platform/common/upper_case_test.cpp.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(PosixUpperCaseTest, UnicodeSimpleMapping) {
  EXPECT_EQ(UpperCase(u"\u00B5\u0131\u03C2\u01C6\u0250\u1F80"),
            u"\u039C\u0049\u03A3\u01C4\u2C6F\u1F88");
}

TEST(PosixUpperCaseTest, SurrogatesStayAsTheyAre) {
  // U+10428 has the upper case U+10400, which would need two code units.
  EXPECT_EQ(UpperCase(u"\U00010428\xD801\xDC28\xDC80"), u"\U00010428\xD801\xDC28\xDC80");
}

}  // namespace
}  // namespace platform
