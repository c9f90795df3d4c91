#include "console/format.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, ReplacesEachPlaceholderInTurnWithTheTextUnchanged) {
  EXPECT_EQ(Format(u"Indatei: \"%s\"", {u"a%sb.brl"}), u"Indatei: \"a%sb.brl\"");
  EXPECT_EQ(Format(u"%s oder %s  =  Zeigt diese Hilfe.", {u"/?", u"/H"}),
            u"/? oder /H  =  Zeigt diese Hilfe.");
  EXPECT_EQ(Format(u"OK.", {}), u"OK.");
  EXPECT_EQ(Format(u"%s", {u""}), u"");
}

}  // namespace
