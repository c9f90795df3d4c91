/*
 * Runs each list of process arguments through GetParamString and SplitParamString and compares the
 * results with a bar-joined text and its words. Both functions get the raw arguments, so a split
 * is checked without relying on the joined text.
 */
#include "params/param_string.h"

#include <gtest/gtest.h>

#include <vector>

namespace params {
namespace {

using platform::Text;

struct JoinCase {
  std::vector<Text> process_arguments;
  Text joined;
  std::vector<Text> words;
};

TEST(ParamStringTest, JoinsTrimmedArgumentsAndSplitsAtTheBar) {
  // In these cases a bar follows each non-blank argument that is not the last, hence "a|" for "a"
  // and a blank one; blanks beside a bar inside an argument stay.
  const JoinCase cases[] = {
      {{}, u"", {}},
      {{u"a", u"b"}, u"a|b", {u"a", u"b"}},
      {{u" a ", u"\tb c\t"}, u"a|b c", {u"a", u"b c"}},
      {{u"", u"a", u" ", u"b"}, u"a|b", {u"a", u"b"}},
      {{u"a", u" "}, u"a|", {u"a"}},
      {{u" ", u" "}, u"", {}},
      {{u"a|b", u"|", u"c||d"}, u"a|b|||c||d", {u"a", u"b", u"c", u"d"}},
      {{u"|a|"}, u"|a|", {u"a"}},
      {{u" x /y "}, u"x /y", {u"x /y"}},
      {{u" a |b "}, u"a |b", {u"a ", u"b"}},
      {{u"a\u017cb", u"c\u047c"}, u"a\u017cb|c\u047c", {u"a\u017cb", u"c\u047c"}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.process_arguments));
    EXPECT_EQ(GetParamString(c.process_arguments), c.joined);
    EXPECT_EQ(SplitParamString(c.process_arguments), c.words);
  }
}

}  // namespace
}  // namespace params
