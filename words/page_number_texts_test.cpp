/*
 * Feeds hand-made findings to the two public functions and compares every line of the result. The
 * findings are filled in directly, without an analysis of a book, so they need not be such as a
 * real book would give. The list helpers are not visible here and are tested through the lines
 * they end up in. Fields that a case does not set keep their defaults, and several expected texts
 * depend on those.
 */
#include "words/page_number_texts.h"

#include <gtest/gtest.h>

namespace run {
namespace {

using braille::BraillePageNumber;
using braille::PageNumberFindings;
using braille::PageNumberHint;
using braille::PageNumberKind;
using braille::PageNumberPlace;
using platform::Text;

// Short names for the kinds keep the tables of runs and hints below readable.
constexpr PageNumberKind kMain = PageNumberKind::kMain;
constexpr PageNumberKind kP = PageNumberKind::kPreliminary;
constexpr PageNumberKind kT = PageNumberKind::kTranscriber;

// Sets the runs alone; each test then changes just the fields its case is about.
PageNumberFindings Recognised(std::vector<braille::PageNumberRun> runs) {
  PageNumberFindings findings;
  findings.runs = std::move(runs);
  return findings;
}

TEST(PageNumberTextsTest, ReportLines) {
  // Nothing but the runs is set, so "unten rechts" comes from the default place, and "fortlaufend"
  // from the empty hints and the unset flag.
  PageNumberFindings plain = Recognised({{kMain, 1, 31}});
  // Takes all three kinds through the prefixes. The run t1 to t1 must shrink to a single "t1".
  PageNumberFindings top = Recognised({{kP, 1, 4}, {kT, 1, 1}, {kMain, 1, 15}});
  top.place = PageNumberPlace::kTop;
  top.unnumbered = {{1, 1}};
  top.unnumbered_blank = {{2, 2}, {6, 6}};
  PageNumberFindings every_second = Recognised({{kMain, 1, 17}, {kMain, 1, 9}});
  every_second.every_second_page = true;
  // This one hint is what removes "fortlaufend" from the line; its own words belong to the other
  // function and do not appear here.
  every_second.hints = {{PageNumberHint::Kind::kRestart, 18, {kMain, 1}, {kMain, 17}, {}, 0}};
  every_second.unnumbered = {{3, 3}, {5, 5}, {9, 9}};
  // Shows the limit for ranges: 4 to 7 is written as a range, while the neighbours 12 and 13 are
  // named singly.
  every_second.unnumbered_blank = {{4, 7}, {12, 13}, {20, 20}};
  PageNumberFindings exchanged = Recognised({{kMain, 1, 8}});
  // No hint is set, so the flag alone must keep "fortlaufend" away.
  exchanged.already_exchanged = true;
  // Lists longer than the findings hold: what they leave out is counted.
  PageNumberFindings long_lists = Recognised({{kMain, 1, 4}, {kMain, 1, 6}});
  // Both runs are named, and the 9 is passed on unchanged as "9 weitere".
  long_lists.unlisted_runs = 9;
  long_lists.unnumbered = {{3, 3}};
  long_lists.unlisted_unnumbered = 2570;
  long_lists.unnumbered_blank = {{4, 7}, {9, 9}};
  // With a count at the end, a comma stands between the two named items instead of "und".
  long_lists.unlisted_unnumbered_blank = 1;
  // A book numbered on two pages in three: every third page without a
  // number. A line names five items and counts the rest.
  PageNumberFindings gappy = Recognised({{kMain, 1, 2},
                                         {kMain, 4, 5},
                                         {kMain, 7, 8},
                                         {kMain, 10, 11},
                                         {kMain, 13, 14},
                                         {kMain, 16, 17},
                                         {kMain, 19, 20}});
  // Seven runs are held and five named, so the line counts 2 + 3 = 5 others.
  gappy.unlisted_runs = 3;
  // Makes 1000 ranges of one page each, from 3 to 3000; five are named, which leaves 995.
  for (std::uint64_t page = 3; page <= 3000; page += 3) gappy.unnumbered.push_back({page, page});
  // These three ranges make four items: 1, 5 to 9, 11 and 12. That is below the limit of five, so
  // only the 2 left out before are counted.
  gappy.unnumbered_blank = {{1, 1}, {5, 9}, {11, 12}};
  gappy.unlisted_unnumbered_blank = 2;
  struct Case {
    const char* what;
    std::optional<PageNumberFindings> findings;
    std::vector<Text> lines;
  };
  const Case cases[] = {
      {"none", std::nullopt, {u"Brailleseitenzahlen: keine erkannt"}},
      {"plain", plain, {u"Brailleseitenzahlen: 1 bis 31, unten rechts, fortlaufend"}},
      {"top",
       top,
       {u"Brailleseitenzahlen: p1 bis p4, t1, 1 bis 15, oben rechts, fortlaufend",
        u"Ohne Brailleseitenzahl: Seite 1", u"Ohne Brailleseitenzahl, leer: Seiten 2 und 6"}},
      {"every second page",
       every_second,
       {u"Brailleseitenzahlen: 1 bis 17, 1 bis 9, unten rechts, nur auf jeder zweiten Seite",
        u"Ohne Brailleseitenzahl: Seiten 3, 5 und 9",
        u"Ohne Brailleseitenzahl, leer: Seiten 4 bis 7, 12, 13 und 20"}},
      {"exchanged", exchanged, {u"Brailleseitenzahlen: 1 bis 8, unten rechts"}},
      {"long lists",
       long_lists,
       {u"Brailleseitenzahlen: 1 bis 4, 1 bis 6 und 9 weitere, unten rechts, fortlaufend",
        u"Ohne Brailleseitenzahl: Seiten 3 und 2570 weitere",
        u"Ohne Brailleseitenzahl, leer: Seiten 4 bis 7, 9 und 1 weitere"}},
      {"lists cut after five items",
       gappy,
       {u"Brailleseitenzahlen: 1 bis 2, 4 bis 5, 7 bis 8, 10 bis 11, 13 bis 14 und 5 weitere, "
        u"unten rechts, fortlaufend",
        u"Ohne Brailleseitenzahl: Seiten 3, 6, 9, 12, 15 und 995 weitere",
        u"Ohne Brailleseitenzahl, leer: Seiten 1, 5 bis 9, 11, 12 und 2 weitere"}},
  };
  // The label tells which case failed, as all of them share this one check.
  for (const Case& c : cases) EXPECT_EQ(PageNumberLines(c.findings), c.lines) << c.what;
}

TEST(PageNumberTextsTest, Hints) {
  using Kind = PageNumberHint::Kind;
  PageNumberFindings findings = Recognised({{kMain, 1, 40}});
  findings.already_exchanged = true;
  // The fields are the kind, the page, the number found there, the number before, the number after
  // and the earlier page. The three gaps have one, two and three missing numbers (13; 13 and 14;
  // p3 to p5), one for each wording.
  findings.hints = {
      {Kind::kMissing, 13, {kMain, 14}, {kMain, 12}, {}, 0},
      {Kind::kMissing, 13, {kMain, 15}, {kMain, 12}, {}, 0},
      {Kind::kMissing, 3, {kP, 6}, {kP, 2}, {}, 0},
      {Kind::kDuplicate, 15, {kMain, 14}, {}, {}, 14},
      {Kind::kOutOfOrder, 15, {kMain, 14}, {kMain, 15}, {}, 0},
      {Kind::kStray, 20, {kMain, 5}, {kMain, 19}, {kMain, 21}, 0},
      {Kind::kRestart, 18, {kMain, 1}, {kMain, 17}, {}, 0},
      {Kind::kRestart, 30, {kT, 1}, {kT, 2}, {}, 0},
  };
  // The order matters too: the line on exchanged pages first, then the hints as they stand in the
  // findings.
  EXPECT_EQ(PageNumberHints(findings),
            (std::vector<Text>{
                u"Hinweis: Die Seiten stehen paarweise vertauscht (2 1 4 3 ...): Die Datei ist "
                u"schon getauscht.",
                u"Hinweis: Brailleseitenzahl 13 fehlt: auf 12 folgt 14 (Seite 13).",
                u"Hinweis: Brailleseitenzahlen 13 und 14 fehlen: auf 12 folgt 15 (Seite 13).",
                u"Hinweis: Brailleseitenzahlen p3 bis p5 fehlen: auf p2 folgt p6 (Seite 3).",
                u"Hinweis: Brailleseitenzahl 14 doppelt (Seiten 14 und 15).",
                u"Hinweis: Brailleseitenzahl 14 steht nach 15 (Seite 15).",
                u"Hinweis: Seite 20 trägt 5; das passt nicht zwischen 19 und 21.",
                u"Hinweis: Brailleseitenzahlen beginnen neu bei 1 (Seite 18).",
                u"Hinweis: Brailleseitenzahlen beginnen neu bei t1 (Seite 30).",
            }));
  // The braces make an empty optional, the case in which no numbers were recognised.
  EXPECT_TRUE(PageNumberHints({}).empty());
  findings.already_exchanged = false;
  // Keeps the first hint only, so that the result shows the closing count directly after it and no
  // line on exchanged pages once the flag is cleared.
  findings.hints.resize(1);
  findings.unlisted_hints = 4000;
  EXPECT_EQ(PageNumberHints(findings),
            (std::vector<Text>{
                u"Hinweis: Brailleseitenzahl 13 fehlt: auf 12 folgt 14 (Seite 13).",
                u"Hinweis: Dazu 4000 weitere Hinweise zu den Brailleseitenzahlen.",
            }));
}

}  // namespace
}  // namespace run
