/*
 * Pins down placeholder replacement and decimal digits at their edges.
 */
#include "console/format.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(Format, ReplacesEachPlaceholderInTurnWithTheTextUnchanged) {
  // The "%s" inside the argument must survive: only the format is searched for placeholders.
  EXPECT_EQ(Format(u"Indatei: \"%s\"", {u"a%sb.brl"}), u"Indatei: \"a%sb.brl\"");
  EXPECT_EQ(Format(u"%s oder %s  =  Zeigt diese Hilfe.", {u"/?", u"/H"}),
            u"/? oder /H  =  Zeigt diese Hilfe.");
  EXPECT_EQ(Format(u"OK.", {}), u"OK.");
  EXPECT_EQ(Format(u"%s", {u""}), u"");
}

TEST(Format, WritesNumbersInDecimalDigits) {
  EXPECT_EQ(DecimalText(0), u"0");
  EXPECT_EQ(DecimalText(1252), u"1252");
  // The largest value needs all 20 digits.
  EXPECT_EQ(DecimalText(UINT64_MAX), u"18446744073709551615");
}

}  // namespace
}  // namespace console
