/*
 * Checks the full line and the stop flag together for every alternative of the verdict, so that
 * wording and decision cannot drift apart unnoticed.
 */
#include "words/report_verdict.h"

#include <gtest/gtest.h>

namespace run {
namespace {

using platform::Text;

TEST(ReportVerdictTest, NamesWhatDecidesAndWhetherItStopsTheExchange) {
  struct Case {
    ReportVerdict verdict;
    Text line;
    bool stops;
  };
  // The counts 0, 1 and 12 reach the three wordings of an embossable book: ready, singular and
  // plural.
  const Case cases[] = {
      {Embossable{}, u"Ergebnis: bereit zum Prägen.", false},
      {Embossable{1}, u"Ergebnis: prägbar, mit 1 Hinweis.", false},
      {Embossable{12}, u"Ergebnis: prägbar, mit 12 Hinweisen.", false},
      {ExchangedAlready{}, u"Ergebnis: Nicht prägen – schon getauscht.", true},
      {TableMisfit{u"en-us-brf"}, u"Ergebnis: Nicht prägen – passt nicht zur Tabelle en-us-brf.",
       true},
      {FormatMisfit{{25, 40}}, u"Ergebnis: Nicht prägen – passt nicht ins Format 25x40.", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VerdictLine(c.verdict), c.line);
    // The expected line doubles as the label of a failing case.
    EXPECT_EQ(StopsExchange(c.verdict), c.stops) << testing::PrintToString(c.line);
  }
}

}  // namespace
}  // namespace run
