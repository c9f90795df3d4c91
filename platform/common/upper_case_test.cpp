/*
 * Checks both helpers one code unit at a time: letters inside and outside the ranges they know,
 * and mappings that must leave the code unit as it was.
 */
#include "platform/common/upper_case.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform::common {
namespace {

TEST(BasicUpperCaseTest, AsciiAndLatin1LettersAlone) {
  // The two texts pair up by index. "÷", "ß" and the Cyrillic letter stay, while "ÿ" and "µ" get
  // capitals outside Latin-1.
  const Text lower = u"az\u00E0\u00F6\u00F7\u00F8\u00FE\u00FF\u00DF\u00B5\u044F09";
  const Text upper = u"AZ\u00C0\u00D6\u00F7\u00D8\u00DE\u0178\u00DF\u039C\u044F09";
  for (std::size_t i = 0; i < lower.size(); ++i) {
    // The conversion to int makes the stream print a number.
    EXPECT_EQ(BasicUpperCaseOf(lower[i]), upper[i]) << "U+" << std::hex << int{lower[i]};
  }
}

TEST(OneForOneTest, OnlyMappingsToOneCodeUnitThatIsNoSurrogate) {
  EXPECT_EQ(OneForOne(u'a', U'A'), u'A');
  EXPECT_EQ(OneForOne(u'\u0250', U'\u2C6F'), u'\u2C6F');
  EXPECT_EQ(OneForOne(u'x', U'\U00010400'), u'x');  // would need two code units
  EXPECT_EQ(OneForOne(u'x', U'\xD800'), u'x');
  EXPECT_EQ(OneForOne(u'\xDC28', U'\xDC00'), u'\xDC28');  // a surrogate stays
}

}  // namespace
}  // namespace platform::common
