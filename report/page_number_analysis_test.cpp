#include "report/page_number_analysis.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace braille {
namespace {

// A book, page by page, separated by blanks: "x" a page with text and no
// number, "-" a blank page, "7" a page with 7 at the bottom, "^7" at the
// top; "p7" and "t7" the other kinds.
std::optional<PageNumberFindings> Analyse(const std::string& book) {
  PageNumberAnalysis analysis;
  std::istringstream pages(book);
  for (std::string page; pages >> page;) {
    PageNumberSighting sighting;
    sighting.blank = page == "-";
    const bool top = page[0] == '^';
    if (top) page.erase(0, 1);
    if (page != "x" && page != "-") {
      BraillePageNumber number;
      if (page[0] == 'p' || page[0] == 't') {
        number.kind = page[0] == 'p' ? PageNumberKind::kPreliminary : PageNumberKind::kTranscriber;
        page.erase(0, 1);
      }
      number.value = static_cast<std::uint32_t>(std::stoul(page));
      (top ? sighting.top : sighting.bottom) = number;
    }
    analysis.Add(sighting);
  }
  return analysis.Finish();
}

std::string Text(const BraillePageNumber& number) {
  const char* const kinds[] = {"", "p", "t"};
  return kinds[static_cast<int>(number.kind)] + std::to_string(number.value);
}

std::string Text(const std::vector<PageRange>& ranges) {
  std::string text;
  for (const PageRange& range : ranges) {
    if (!text.empty()) text += ',';
    text += std::to_string(range.first);
    if (range.last != range.first) text.append("-").append(std::to_string(range.last));
  }
  return text;
}

// The findings in short: "bottom every-second exchanged; runs p1-p4,1-15;
// text 1; blank 2,6-7; gap 12..14@13, dup 14@14+15, order 14<15@15,
// stray 5 in 19..21@20, restart 1@18".
std::string Describe(const std::optional<PageNumberFindings>& claimed) {
  if (!claimed) return "none";
  const PageNumberFindings& findings = *claimed;
  std::string text = findings.place == PageNumberPlace::kTop ? "top" : "bottom";
  if (findings.every_second_page) text += " every-second";
  if (findings.already_exchanged) text += " exchanged";
  text += "; runs ";
  for (const PageNumberRun& run : findings.runs) {
    if (&run != &findings.runs.front()) text += ",";
    text += Text(BraillePageNumber{run.kind, run.first});
    if (run.last != run.first) text.append("-").append(Text(BraillePageNumber{run.kind, run.last}));
  }
  if (!findings.unnumbered.empty()) text += "; text " + Text(findings.unnumbered);
  if (!findings.unnumbered_blank.empty()) text += "; blank " + Text(findings.unnumbered_blank);
  for (const PageNumberHint& hint : findings.hints) {
    text += &hint == &findings.hints.front() ? "; " : ", ";
    const std::string page = std::string("@").append(std::to_string(hint.page));
    switch (hint.kind) {
      case PageNumberHint::Kind::kMissing:
        text += "gap " + Text(hint.before) + ".." + Text(hint.number) + page;
        break;
      case PageNumberHint::Kind::kDuplicate:
        text += "dup " + Text(hint.number) + "@" + std::to_string(hint.earlier_page) + "+" +
                std::to_string(hint.page);
        break;
      case PageNumberHint::Kind::kOutOfOrder:
        text += "order " + Text(hint.number) + "<" + Text(hint.before) + page;
        break;
      case PageNumberHint::Kind::kStray:
        text += "stray " + Text(hint.number) + " in " + Text(hint.before) + ".." +
                Text(hint.after) + page;
        break;
      case PageNumberHint::Kind::kRestart:
        text += "restart " + Text(hint.number) + page;
        break;
    }
  }
  return text;
}

struct Case {
  const char* book;
  const char* findings;
};

void ExpectFindings(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Describe(Analyse(c.book)), c.findings) << c.book;
}

TEST(PageNumberAnalysisTest, NumbersThatRunOn) {
  ExpectFindings({
      {"1 2 3 4 5 6", "bottom; runs 1-6"},
      {"^1 ^2 ^3 ^4 ^5", "top; runs 1-5"},
      {"x p1 p2 t1 1 2 3 4 5", "bottom; runs p1-p2,t1,1-5; text 1"},
      {"x p1 p2 - 1 2 3", "bottom; runs p1-p2,1-3; text 1; blank 4"},
      // Blank pages that count, and a title page that counts.
      {"x - 3 4 5 - 7 8 - - - 12", "bottom; runs 3-12; text 1; blank 2,6,9-11"},
      // Unnumbered pages that do not count.
      {"1 2 - 3 4 x x 5", "bottom; runs 1-5; text 6-7; blank 3"},
      {"1 x 3 x 5 x 7 x", "bottom every-second; runs 1-7"},
      {"x 2 x 4 - 6 x 8", "bottom every-second; runs 2-8"},
      {"1 - 3 4 5 6 7", "bottom; runs 1-7; blank 2"},
      // Restarts are no fault, but said.
      {"1 2 3 4 1 2 3", "bottom; runs 1-4,1-3; restart 1@5"},
      {"p1 p2 1 2 3 4 t1 t2", "bottom; runs p1-p2,1-4,t1-t2"},
  });
}

TEST(PageNumberAnalysisTest, FaultsThatTheNumbersProve) {
  ExpectFindings({
      {"1 2 3 5 6 7", "bottom; runs 1-3,5-7; gap 3..5@4"},
      {"1 2 3 6 7 8", "bottom; runs 1-3,6-8; gap 3..6@4"},
      {"1 2 - 5 6 7", "bottom; runs 1-2,5-7; blank 3; gap 2..5@4"},
      {"1 2 3 3 4 5", "bottom; runs 1-5; dup 3@3+4"},
      {"1 2 3 3 5 6", "bottom; runs 1-6; dup 3@3+4"},
      {"1 2 4 3 5 6", "bottom; runs 1-6; order 3<4@4"},
      {"2 1 3 4 5 6", "bottom; runs 1-6; order 1<2@2"},
      {"1 2 3 4 5 6 4 5 6", "bottom; runs 1-6,4-6; order 4<6@7"},
      {"1 2 9 4 5 6", "bottom; runs 1-6; stray 9 in 2..4@3"},
      {"1 2 1 3 4 5", "bottom; runs 1-5; stray 1 in 2..3@3"},
      {"p1 p2 p4 1 2 4 3 5", "bottom; runs p1-p2,p4,1-5; gap p2..p4@3, order 3<4@7"},
      // Nothing before a first number shows what it should have been.
      {"90 2 3 4 5", "bottom; runs 2-5"},
  });
}

TEST(PageNumberAnalysisTest, ABookAlreadyExchanged) {
  ExpectFindings({
      {"2 1 4 3 6 5 8 7", "bottom exchanged; runs 1-8"},
      {"2 1 4 3 6 5 7", "bottom exchanged; runs 1-7"},
      {"^2 ^1 ^4 ^3 ^6 ^5", "top exchanged; runs 1-6"},
      // With a blank partner before its odd last page.
      {"2 1 4 3 6 5 - 7", "bottom exchanged; runs 1-7; blank 7"},
      {"2 x 4 3 6 5 8 7 9", "bottom exchanged; runs 2-9; text 2"},
      // Pages of the file, whichever order the reading takes them in.
      {"- 1 - - 6 - 8 7 10 9 12 11", "bottom exchanged; runs 1-12; blank 1,3-4,6"},
      {"2 1 4 3 6 5 9 8", "bottom exchanged; runs 1-6,8-9; gap 6..8@8"},
      // Too few pairs prove it.
      {"2 1 4 3", "none"},
      // Nine pairs in ten that run (n, n-1) prove it; eight in nine do not.
      {"2 1 4 3 6 5 8 7 10 9 12 11 14 13 16 15 18 17 19 20",
       "bottom exchanged; runs 1-20; order 19<20@19"},
      {"2 1 4 3 6 5 8 7 10 9 12 11 14 13 16 15 17 18", "none"},
      // Numbers on every second page show the order by their side: a book
      // as written carries them on the fronts.
      {"x 1 x 3 x 5 x 7", "bottom every-second exchanged; runs 1-7"},
      {"1 x 3 x 5 x 7 x", "bottom every-second; runs 1-7"},
      {"x 1 x 3 x 5 7", "bottom every-second exchanged; runs 1-7"},
      {"- x x ^3 x ^5 x ^7", "top every-second exchanged; runs 3-7; text 2; blank 1"},
      {"x 1 x 2 x 3 x 4", "bottom exchanged; runs 1-4; text 1,3,5,7"},
      // Fewer than three on the backs, fewer than nine in ten there, or a
      // pair in the file's order prove nothing.
      {"x 1 x 3", "bottom every-second; runs 1-3; text 1"},
      {"x 1 x 3 x 5 x 7 x 9 x 11 x 13 x 15 17 x",
       "bottom every-second; runs 1-15,17; text 1; gap 15..17@17"},
      {"x 1 x 3 x 5 6 7", "bottom; runs 1-7; text 1,3,5"},
  });
}

TEST(PageNumberAnalysisTest, ClaimsNothingWithoutAReadingThatExplainsMost) {
  ExpectFindings({
      {"", "none"},
      {"x x - x", "none"},
      {"1 2 3 x x x x", "none"},  // less than half
      {"1 ^1 2 ^2", "none"},      // both places explain as much
      {"3 9 1 7 2 8 4", "none"},  // nothing runs on
      {"1 2 3 x x x", "bottom; runs 1-3; text 4-6"},
  });
}

// A reading that meets a fault on every other page keeps only the first
// ones, and the one that explains the book is claimed all the same.
TEST(PageNumberAnalysisTest, ALongBookKeepsFewRecords) {
  PageNumberAnalysis analysis;
  const std::uint32_t pages = 100000;
  for (std::uint32_t page = 1; page <= pages; ++page) {
    const std::uint32_t number = page % 2 == 1 ? page + 1 : page - 1;
    analysis.Add({std::nullopt, BraillePageNumber{PageNumberKind::kMain, number}, false});
  }
  EXPECT_EQ(Describe(analysis.Finish()), "bottom exchanged; runs 1-100000");
}

// Numbers on every second page leave a run of pages without one as long as
// the book, which must stay one record however long the book is.
TEST(PageNumberAnalysisTest, ALongBookNumberedOnEverySecondPage) {
  struct Case {
    std::uint32_t pages;
    const char* findings;
  };
  for (const Case& c : {Case{9000, "bottom every-second; runs 1-8999"},
                        Case{9001, "bottom every-second; runs 1-9001"}}) {
    PageNumberAnalysis analysis;
    for (std::uint32_t page = 1; page <= c.pages; ++page) {
      std::optional<BraillePageNumber> number;
      if (page % 2 == 1) number = BraillePageNumber{PageNumberKind::kMain, page};
      analysis.Add({std::nullopt, number, false});
    }
    EXPECT_EQ(Describe(analysis.Finish()), c.findings) << c.pages;
  }
}

// A long book is read like a short one: its numbers are claimed, and each
// list keeps its first kListedEntries entries and counts the rest.
TEST(PageNumberAnalysisTest, ALongBookIsReadLikeAShortOne) {
  struct Case {
    std::uint32_t pages;
    std::uint32_t unnumbered_every;  // the numbers skip every such page, which counts
    std::uint32_t duplicate_every;   // such a page carries the number before it again
  };
  for (const Case& c : {Case{2000, 3, 0}, Case{20000, 3, 0}, Case{2000, 0, 4}, Case{20000, 0, 4}}) {
    SCOPED_TRACE(::testing::Message() << c.pages << " pages");
    PageNumberAnalysis analysis;
    std::uint32_t number = 0;
    std::uint64_t unnumbered = 0;
    std::uint64_t duplicates = 0;
    for (std::uint32_t page = 1; page <= c.pages; ++page) {
      std::optional<BraillePageNumber> bottom;
      if (c.unnumbered_every != 0 && page % c.unnumbered_every == 0) {
        ++number;
        ++unnumbered;
      } else if (c.duplicate_every != 0 && page % c.duplicate_every == 0) {
        bottom = BraillePageNumber{PageNumberKind::kMain, number};
        ++duplicates;
      } else {
        bottom = BraillePageNumber{PageNumberKind::kMain, ++number};
      }
      analysis.Add({std::nullopt, bottom, false});
    }
    const std::optional<PageNumberFindings> findings = analysis.Finish();
    ASSERT_TRUE(findings.has_value());
    EXPECT_FALSE(findings->already_exchanged);
    EXPECT_EQ(findings->runs, (std::vector<PageNumberRun>{{PageNumberKind::kMain, 1, number}}));
    const std::uint64_t listed_pages = std::min<std::uint64_t>(unnumbered, kListedEntries);
    EXPECT_EQ(findings->unnumbered.size(), listed_pages);
    EXPECT_EQ(findings->unlisted_unnumbered, unnumbered - listed_pages);
    if (!findings->unnumbered.empty()) {
      EXPECT_EQ(findings->unnumbered.back().last, listed_pages * c.unnumbered_every);
    }
    const std::uint64_t listed_hints = std::min<std::uint64_t>(duplicates, kListedEntries);
    EXPECT_EQ(findings->hints.size(), listed_hints);
    EXPECT_EQ(findings->unlisted_hints, duplicates - listed_hints);
  }
}

// Counting only, the analysis claims what it claims with its lists.
TEST(PageNumberAnalysisTest, CountingOnlyClaimsTheSame) {
  for (const char* const book :
       {"2 1 4 3 6 5 8 7", "1 2 3 4 5 6", "x 1 x 3 x 5 x 7", "1 x 3 x 5 x 7 x", "1 2 3 x x x x",
        "- 1 - - 6 - 8 7 10 9 12 11"}) {
    PageNumberAnalysis kept;
    PageNumberAnalysis counted(PageNumberListing::kCountedOnly);
    std::istringstream pages(book);
    for (std::string page; pages >> page;) {
      PageNumberSighting sighting;
      sighting.blank = page == "-";
      if (page != "x" && page != "-") {
        sighting.bottom =
            BraillePageNumber{PageNumberKind::kMain, static_cast<std::uint32_t>(std::stoul(page))};
      }
      kept.Add(sighting);
      counted.Add(sighting);
    }
    const std::optional<PageNumberFindings> with_lists = kept.Finish();
    const std::optional<PageNumberFindings> without = counted.Finish();
    ASSERT_EQ(with_lists.has_value(), without.has_value()) << book;
    if (!with_lists) continue;
    EXPECT_EQ(with_lists->place, without->place) << book;
    EXPECT_EQ(with_lists->already_exchanged, without->already_exchanged) << book;
    EXPECT_TRUE(without->runs.empty() && without->hints.empty() && without->unnumbered.empty())
        << book;
  }
}

}  // namespace
}  // namespace braille
