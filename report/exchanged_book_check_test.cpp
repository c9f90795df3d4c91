#include "report/exchanged_book_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codec/cp1252.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

constexpr CodePage kKeeping{codec::kCodePage1252, true};

// "#a" is 1, "#bf" 26.
std::string NumberSign(unsigned value) {
  std::string digits;
  for (const char digit : std::to_string(value)) digits += "jabcdefghi"[digit - '0'];
  return "#" + digits;
}

// The pages of a book, separated by blanks: "x" a page with text and no
// number, "-" a blank page, "7" a page with 7 at the right end of its last
// line, "^7" of its first.
std::vector<std::string> PagesOf(const std::string& book) {
  std::vector<std::string> pages;
  std::istringstream words(book);
  for (std::string word; words >> word;) {
    if (word == "-") {
      pages.push_back("\r\n\r\n");
      continue;
    }
    std::string top = "  ein Titel";
    std::string bottom = "das Ende der Seite";
    if (word != "x") {
      const bool at_top = word[0] == '^';
      const std::string number = "    " + NumberSign(std::stoul(word.substr(at_top ? 1 : 0)));
      (at_top ? top : bottom) += number;
    }
    pages.push_back(top + "\r\nerste Zeile\r\n\r\nzweite Zeile mit mehr Text\r\n" + bottom +
                    "\r\n");
  }
  return pages;
}

// The pages exchanged in pairs, an odd last page last; with a blank partner
// before it where `blank_partner` is set.
std::vector<std::string> Exchanged(std::vector<std::string> pages, bool blank_partner) {
  if (blank_partner && pages.size() % 2 == 1) pages.insert(pages.end() - 1, "");
  for (std::size_t page = 0; page + 1 < pages.size(); page += 2) {
    std::swap(pages[page], pages[page + 1]);
  }
  return pages;
}

std::string Joined(const std::vector<std::string>& pages) {
  std::string bytes;
  for (const std::string& page : pages) bytes += page + "\f";
  return bytes;
}

std::string Utf16Of(const std::string& bytes) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : bytes) utf16 += std::string{c, '\0'};
  return utf16;
}

// What the check says of a book, read in blocks of `block`; the report must
// say the same.
bool ClaimedExchanged(const std::string& bytes, std::size_t block) {
  ExchangedBookCheck check;
  const std::optional<BookLayout> layout = test_support::ScanBytes(
      bytes, {.ansi_code_page = kKeeping, .watcher = &check, .block_size = block});
  const bool claimed = check.AlreadyExchanged(*layout);
  const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping, block);
  const bool reported = report->page_numbers && report->page_numbers->already_exchanged;
  EXPECT_EQ(claimed, reported);
  return claimed;
}

// Each book as written is not claimed; its exchanged copy, with and without a
// blank partner, is claimed where `proven`.
TEST(ExchangedBookCheckTest, ClaimsWhatTheReportClaims) {
  struct Case {
    const char* book;
    bool proven;
  };
  const Case cases[] = {
      {"1 2 3 4 5 6 7 8", true},
      {"^1 ^2 ^3 ^4 ^5 ^6 ^7", true},
      {"x - 3 4 5 6 7 8 9 10 11", true},
      // Numbers on the fronts only, counting every page or every sheet,
      // after a title and a blank page.
      {"1 x 3 x 5 x 7 x", true},
      {"^1 x ^3 x ^5 x ^7", true},
      {"x - 3 x 5 x 7 x 9 x", true},
      {"x - ^3 x ^5 x ^7 x ^9", true},
      {"1 x 2 x 3 x 4 x", true},
      // Too few numbers prove nothing.
      {"1 2 3 4", false},
      {"1 x 3 x", false},
      {"x x x x", false},
  };
  for (const Case& c : cases) {
    for (const bool blank_partner : {false, true}) {
      const std::vector<std::string> pages = PagesOf(c.book);
      const std::string as_written = Joined(pages);
      const std::string exchanged = Joined(Exchanged(pages, blank_partner));
      for (const std::size_t block : {std::size_t{7}, std::size_t{64}, kLoadBlockSize}) {
        SCOPED_TRACE(::testing::Message()
                     << c.book << (blank_partner ? " with -l" : "") << ", blocks of " << block);
        EXPECT_FALSE(ClaimedExchanged(as_written, block));
        EXPECT_FALSE(ClaimedExchanged(Utf16Of(as_written), block));
        EXPECT_EQ(ClaimedExchanged(exchanged, block), c.proven);
        EXPECT_EQ(ClaimedExchanged(Utf16Of(exchanged), block), c.proven);
      }
    }
  }
}

// A book that begins like Unicode Braille and turns out 1252 is read again
// from its start: the check judges the second reading alone. Two pairs
// exchanged prove nothing; the first reading and the second together would
// show more.
TEST(ExchangedBookCheckTest, ABookReadAgainFromItsStart) {
  std::vector<std::string> pages = PagesOf("2 1 4 3");
  pages.front() = "\xE2\xA0\x81" + pages.front();
  pages.back() = "\xE4" + pages.back();
  for (const std::size_t block : {std::size_t{7}, std::size_t{64}, kLoadBlockSize}) {
    SCOPED_TRACE(block);
    EXPECT_FALSE(ClaimedExchanged(Joined(pages), block));
  }
}

// A last page that no form feed ends counts as the load counts it.
TEST(ExchangedBookCheckTest, TheRestAfterTheLastFormFeed) {
  std::string bytes = Joined(Exchanged(PagesOf("1 2 3 4 5 6 7"), false));
  bytes.pop_back();
  EXPECT_TRUE(ClaimedExchanged(bytes, kLoadBlockSize));
  EXPECT_TRUE(ClaimedExchanged(bytes, 5));
}

// A long book is read like a short one: 20,000 pages, every third without a
// number.
TEST(ExchangedBookCheckTest, ALongBook) {
  std::string book;
  for (unsigned page = 1; page <= 20000; ++page) {
    book += page % 3 == 0 ? std::string("x ") : std::to_string(page) + " ";
  }
  const std::vector<std::string> pages = PagesOf(book);
  EXPECT_FALSE(ClaimedExchanged(Joined(pages), kLoadBlockSize));
  EXPECT_TRUE(ClaimedExchanged(Joined(Exchanged(pages, false)), kLoadBlockSize));
}

// A book whose numbers do not run on in pairs is judged as it is read once
// the trace of what its pages showed would grow too long: the check still
// claims what the report claims.
TEST(ExchangedBookCheckTest, ABookWhoseNumbersDoNotRunOnInPairs) {
  std::string book;
  for (unsigned page = 1; page <= 12000; ++page) {
    book += page % 5 == 0 ? std::string("x ") : std::to_string(page) + " ";
  }
  const std::vector<std::string> pages = PagesOf(book);
  EXPECT_FALSE(ClaimedExchanged(Joined(pages), kLoadBlockSize));
  EXPECT_TRUE(ClaimedExchanged(Joined(Exchanged(pages, false)), kLoadBlockSize));
}

}  // namespace
}  // namespace braille
