/*
 * Feeds SheetsByPageNumber with hand-made results of the books' passes and checks the sheets per
 * book or the exact text of the refusal. RangesOf and WhyOf each unpack one side of the variant.
 */
#include "stages/sheets_by_page_number.h"

#include <gtest/gtest.h>

#include <string>

#include "request/option_table.h"

namespace run {
namespace {

constexpr braille::PageNumberKind kMain = braille::PageNumberKind::kMain;
constexpr braille::PageNumberKind kP = braille::PageNumberKind::kPreliminary;

using Found = std::optional<braille::PageNumbersFound>;
using Chosen = std::variant<std::vector<BookSheets>, PageNumberRefusal>;

// A refusal makes std::get throw, which fails the test. A book without a selection becomes an
// empty list, so that it can be compared like the others.
std::vector<std::vector<braille::SheetRange>> RangesOf(const Chosen& chosen) {
  std::vector<std::vector<braille::SheetRange>> ranges;
  for (const BookSheets& book : std::get<std::vector<BookSheets>>(chosen)) {
    ranges.push_back(book ? book->Ranges() : std::vector<braille::SheetRange>{});
  }
  return ranges;
}

platform::Text WhyOf(const Chosen& chosen) { return std::get<PageNumberRefusal>(chosen).why; }

// Two books of one output: the first with the preliminary pages and 1 to 3,
// the second with 4 to 9, 7 on two sheets.
const Found kFirst = braille::PageNumbersFound{{{1, 2}}, {{kMain, 1, 2}, {kP, 1, 2}}};
// Sheets 2 and 5 both belong to the one number 7.
const Found kSecond = braille::PageNumbersFound{{{2, 2}, {5, 5}}, {{kMain, 7, 7}}};

TEST(SheetsByPageNumberTest, GivesEachBookItsOwnSheets) {
  // The unclaimed book stands in the middle to show that it keeps its place and does not cause a
  // refusal beside claimed ones.
  const Found books[] = {kFirst, std::nullopt, kSecond};
  using Ranges = std::vector<braille::SheetRange>;
  const std::vector<Ranges> expected = {{{1, 2}}, {}, {{2, 2}, {5, 5}}};
  EXPECT_EQ(RangesOf(SheetsByPageNumber({{kMain, 7, 7}, {kMain, 1, 2}, {kP, 1, 2}}, books)),
            expected);
  // A book whose numbers hold none asked for gets no sheet.
  const Found first_only[] = {kFirst, braille::PageNumbersFound{}};
  EXPECT_EQ(RangesOf(SheetsByPageNumber({{kP, 2, 2}}, first_only)),
            (std::vector<Ranges>{{{1, 2}}, {}}));
}

TEST(SheetsByPageNumberTest, NamesTheFirstNumberMissing) {
  const Found books[] = {kFirst, kSecond};
  // 7 is found, then 1 to 5 breaks off at 3, as only 1 and 2 are there; 8, missing too, is not
  // reached.
  EXPECT_EQ(WhyOf(SheetsByPageNumber({{kMain, 7, 7}, {kMain, 1, 5}, {kMain, 8, 8}}, books)),
            u"Die Brailleseite \"3\" gibt es in diesem Buch nicht!");
  EXPECT_EQ(WhyOf(SheetsByPageNumber({{kP, 1, 4}}, books)),
            u"Die Brailleseite \"p3\" gibt es in diesem Buch nicht!");
  // The kind counts as well as the number: a main page 1 does not answer for "t1".
  EXPECT_EQ(WhyOf(SheetsByPageNumber({{braille::PageNumberKind::kTranscriber, 1, 1}}, books)),
            u"Die Brailleseite \"t1\" gibt es in diesem Buch nicht!");
}

TEST(SheetsByPageNumberTest, RefusesBooksWithoutClaimedNumbers) {
  // With no claimed book the refusal speaks of the whole book, not of page 1 as missing.
  const Found books[] = {std::nullopt, std::nullopt};
  EXPECT_EQ(WhyOf(SheetsByPageNumber({{kMain, 1, 1}}, books)),
            u"In diesem Buch sind keine Brailleseitenzahlen erkannt: " +
                platform::Text(OptionName(Option::kSheets)) + u" wählt Blätter nach ihrer Stelle.");
}

}  // namespace
}  // namespace run
