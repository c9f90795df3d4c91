#include "exchange/joined_plans.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

// Several books into one output, by hand from the page rule: every book but
// the last from pairs of pages, its last page ended by a form feed after its
// line end; one encoding, one mark, one end-of-file mark at the end.
TEST(JoinedPlansTest, EachBookStartsOnANewSheet) {
  struct Case {
    std::vector<std::string> books;
    bool blank_partner;
    std::string out;
  };
  const std::string braille_a = "\xE2\xA0\x81";  // U+2801
  const std::string braille_b = "\xE2\xA0\x83";  // U+2803
  const Case cases[] = {
      // Odd, then even: the odd one's last page gets its partner and a form
      // feed on a line of its own.
      {{"A\fB\fC", "D\fE\f"}, false, "B\fA\f\fC\r\n\fE\fD\f"},
      // A last line that ends with a line end keeps it; no second one.
      {{"A\fC\r\n\fX\r\n", "Y"}, false, "C\r\n\fA\f\fX\r\n\fY"},
      // A book without a form feed is one page that still needs a partner.
      {{"a\r\nb", "c"}, false, "\fa\r\nb\r\n\fc"},
      // Even books need nothing; the last page of the output keeps no line end.
      {{"A\fB\f", "C\fD\r\n"}, false, "B\fA\fD\r\nC\f"},
      // Copies of one book; the last gets the blank partner only as asked.
      {{"A\fB\fC", "A\fB\fC"}, false, "B\fA\f\fC\r\n\fB\fA\fC"},
      {{"A\fB\fC", "A\fB\fC"}, true, "B\fA\f\fC\r\n\fB\fA\f\fC"},
      // A character that 1252 lacks makes the whole output UTF-8, its mark
      // once at the start.
      {{"\xE4\f", "\xEF\xBB\xBF\xC5\x91"}, false, "\xEF\xBB\xBF\f\xC3\xA4\f\xC5\x91"},
      // The end-of-file marks between books go; the last book's stays.
      {{"A\f\x1A", "B\f\x1A"}, false, "\fA\fB\f\x1A"},
      {{"A\f\x1A", "B\f"}, false, "\fA\fB\f"},
      // Unicode Braille without a mark stays so where every book is; beside
      // another book it takes the mark.
      {{braille_a + "\f", braille_b}, false, "\f" + braille_a + "\f" + braille_b},
      {{braille_a + "\f", "x"}, false, "\xEF\xBB\xBF\f" + braille_a + "\fx"},
  };
  const test_support::ExchangeSizes sizes[] = {{}, {1, 2, 1}, {3, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.books));
    const std::vector<std::string_view> books(c.books.begin(), c.books.end());
    for (const test_support::ExchangeSizes& size : sizes) {
      EXPECT_EQ(test_support::JoinedExchangeBytes(books, c.blank_partner, size), c.out)
          << "blocks of " << size.block;
    }
  }
}

TEST(JoinedPlansTest, OneEncodingForAll) {
  using E = TextEncoding;
  EXPECT_EQ(JointEncoding(std::vector{E::kAnsi, E::kAnsi}), E::kAnsi);
  EXPECT_EQ(JointEncoding(std::vector{E::kUtf8WithoutMark}), E::kUtf8WithoutMark);
  EXPECT_EQ(JointEncoding(std::vector{E::kAnsi, E::kUtf8WithoutMark}), E::kUtf8);
  EXPECT_EQ(JointEncoding(std::vector{E::kAnsi, E::kUtf8}), E::kUtf8);
}

}  // namespace
}  // namespace braille
