/*
 * Checks the selection on small books written as words, which BookOf turns into text with number
 * signs and form feeds. Found scans such a book with the selection as watcher, then has the report
 * read the same bytes and expects both to agree on whether there is a reading. One test does
 * without the scan and calls Start, AddBytes and Finish itself, to show what a second Start does.
 */
#include "report/page_number_selection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codec/cp1252.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

constexpr CodePage kKeeping{codec::kCodePage1252, true};
constexpr PageNumberKind kMain = PageNumberKind::kMain;
constexpr PageNumberKind kP = PageNumberKind::kPreliminary;
constexpr PageNumberKind kT = PageNumberKind::kTranscriber;

// "p#bf" for {kP, 26}.
std::string NumberSign(const std::string& number) {
  std::string sign;
  std::size_t digits = 0;
  if (number[0] == 'p' || number[0] == 't') {
    sign += number[0];
    digits = 1;
  }
  sign += "#";
  // The digit is the index into the string: 0 gives j, and 1 to 9 give a to i, so 30 becomes
  // "#cj".
  for (const char digit : number.substr(digits)) sign += "jabcdefghi"[digit - '0'];
  return sign;
}

// The pages of a book, separated by blanks: "x" a page with text and no
// number, "7" a page with 7 at the right end of its last line, "p3" and "t1"
// likewise, "^7" at the right end of its first, "^7/20" both.
std::string BookOf(const std::string& book) {
  std::string bytes;
  std::istringstream words(book);
  for (std::string word; words >> word;) {
    std::string top = "  ein Titel";
    std::string bottom = "das Ende der Seite";
    if (word != "x") {
      const std::size_t slash = word.find('/');
      // In "^4/30" the slash is at 2, so a length of 1 takes the 4. Without a slash the length is
      // npos - 1, which substr cuts down to all that follows the caret.
      if (word[0] == '^') top += "    " + NumberSign(word.substr(1, slash - 1));
      if (word[0] != '^' || slash != std::string::npos) {
        // Takes the whole word where there is no slash, else what follows it: "30" from "^4/30". A
        // word such as "^7" does not get here, so its bottom line stays without a number.
        bottom += "    " + NumberSign(word.substr(slash == std::string::npos ? 0 : slash + 1));
      }
    }
    bytes += top + "\r\nerste Zeile\r\n\r\nzweite Zeile\r\n" + bottom + "\r\n\f";
  }
  return bytes;
}

// Little-endian UTF-16 with its byte order mark. A zero as the high byte is right only for ASCII,
// which is all that BookOf writes.
std::string Utf16Of(const std::string& bytes) {
  std::string utf16 = "\xFF\xFE";
  // The braces make a string of these two characters; parentheses would ask for c copies of the
  // zero.
  for (const char c : bytes) utf16 += std::string{c, '\0'};
  return utf16;
}

// What the selection finds in a book, read in blocks of `block`; it finds
// something exactly where the report claims a reading of the numbers.
std::optional<PageNumbersFound> Found(const std::string& bytes, const BraillePageList& wanted,
                                      std::size_t block = kLoadBlockSize) {
  PageNumberSelection selection(wanted);
  const std::optional<BookLayout> layout = test_support::ScanBytes(
      bytes, {.ansi_code_page = kKeeping, .watcher = &selection, .block_size = block});
  std::optional<PageNumbersFound> found = selection.Finish(*layout);
  const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping, block);
  EXPECT_EQ(found.has_value(), report->page_numbers.has_value());
  return found;
}

TEST(PageNumberSelectionTest, FindsTheSheetsOfTheClaimedNumbers) {
  struct Case {
    const char* name;
    const char* book;
    BraillePageList wanted;
    std::vector<SheetRun> sheets;
    BraillePageList numbers;
  };
  // The sheets follow from a word's position: in the first case p2 is on page 2, so sheet 1, and
  // main 3 on page 5, so sheet 3. In the restart, 3 is on pages 3 and 8, so sheets 2 and 4.
  // Numbers asked for that no page carries, such as the 9 of 7 to 9, are missing from the numbers
  // expected.
  const Case cases[] = {
      {"a main number and a preliminary one",
       "p1 p2 1 2 3 4 5 6 7 8 t1 t2",
       {{kMain, 3, 3}, {kP, 2, 2}},
       {{1, 1}, {3, 3}},
       {{kMain, 3, 3}, {kP, 2, 2}}},
      {"a range and a transcriber's page",
       "p1 p2 1 2 3 4 5 6 7 8 t1 t2",
       {{kMain, 2, 5}, {kT, 2, 2}},
       {{2, 4}, {6, 6}},
       {{kMain, 2, 5}, {kT, 2, 2}}},
      {"a number that is not there", "1 2 3 4 5 6 7 8", {{kMain, 7, 9}}, {{4, 4}}, {{kMain, 7, 8}}},
      {"a restart: both sheets",
       "1 2 3 4 5 1 2 3 4 5",
       {{kMain, 3, 3}},
       {{2, 2}, {4, 4}},
       {{kMain, 3, 3}}},
      {"numbers on every second page: the sheet of the unnumbered back",
       "1 x 3 x 5 x 7 x 9 x",
       {{kMain, 5, 5}, {kMain, 4, 4}},
       {{3, 3}},
       {{kMain, 5, 5}}},
      {"every second page, counting sheets",
       "1 x 2 x 3 x 4 x 5 x",
       {{kMain, 2, 3}},
       {{2, 3}},
       {{kMain, 2, 3}}},
      {"the top claimed, the bottom's numbers ignored",
       "^1 ^2 ^3 ^4/30 ^5 ^6 ^7 ^8",
       {{kMain, 30, 30}, {kMain, 1, 1}},
       {{1, 1}},
       {{kMain, 1, 1}}},
      {"the bottom claimed, the top's numbers ignored",
       "^30/1 2 3 4 5 6 7 8",
       {{kMain, 30, 30}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    const std::string bytes = BookOf(c.book);
    for (const std::string& form : {bytes, Utf16Of(bytes)}) {
      // Blocks of 7 are shorter than a page's first line, so lines run across the ends of blocks;
      // the result must not depend on where the cuts fall.
      for (const std::size_t block : {std::size_t{7}, std::size_t{64}, kLoadBlockSize}) {
        SCOPED_TRACE(::testing::Message() << c.name << ", blocks of " << block
                                          << (form.size() > bytes.size() ? ", UTF-16" : ""));
        const PageNumbersFound expected{c.sheets, c.numbers};
        EXPECT_EQ(Found(form, c.wanted, block), expected);
      }
    }
  }
}

TEST(PageNumberSelectionTest, FindsNothingWhereNoReadingIsClaimed) {
  // The range asked for covers each number in these books, so only a missing claim can give
  // nullopt. A claimed place without a wanted number gives empty lists instead, as in the last
  // case of the test above.
  for (const char* book : {"x x x x x x", "7 3 12 1 9 20 5 2", "7 3 x 12 x 1 x 9"}) {
    SCOPED_TRACE(book);
    EXPECT_EQ(Found(BookOf(book), {{kMain, 1, 20}}), std::nullopt);
  }
}

// A last page without a form feed is a page too.
TEST(PageNumberSelectionTest, ReadsTheRestAfterTheLastFormFeed) {
  std::string bytes = BookOf("1 2 3 4 5");
  // Takes off the form feed that ends page 5, so the selection has ended four pages when Finish
  // compares its count with the layout's. Finish then ends the fifth, which is on sheet 3.
  bytes.pop_back();
  const PageNumbersFound expected{{{3, 3}}, {{kMain, 5, 5}}};
  EXPECT_EQ(Found(bytes, {{kMain, 5, 5}}), expected);
}

TEST(PageNumberSelectionTest, AStartForgetsWhatItWasShown) {
  const std::string bytes = BookOf("1 2 3 4 5 6");
  PageAndLineEnds found;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\f') found.form_feeds.push_back(at);
  }
  PageNumberSelection selection({{kMain, 2, 2}});
  // If Start kept the first pass, the second would go on at page 7, and its number 2, then on page
  // 8, would add sheet 4 to the result.
  for (int pass = 0; pass < 2; ++pass) {
    selection.Start(BookForm::kBytesAreText);
    selection.AddBytes(bytes, found);
  }
  const PageNumbersFound expected{{{1, 1}}, {{kMain, 2, 2}}};
  // Six pages are as many as the form feeds shown, so Finish ends no further page.
  EXPECT_EQ(selection.Finish({.pages = 6}), expected);
}

// A long book that runs on keeps one run of sheets and one of numbers.
TEST(PageNumberSelectionTest, ALongBookCostsFewRecords) {
  std::string bytes;
  for (int page = 1; page <= 3000; ++page) {
    bytes += "Text\r\nEnde    " + NumberSign(std::to_string(page)) + "\r\n\f";
  }
  // Whole lists are compared, so the same 1500 sheets split over several runs would fail.
  const PageNumbersFound expected{{{1, 1500}}, {{kMain, 1, 3000}}};
  EXPECT_EQ(Found(bytes, {{kMain, 1, 3000}}), expected);
}

}  // namespace
}  // namespace braille
