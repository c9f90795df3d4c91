/*
 * Runs ReadDecimal over a table of accepted and refused texts, then once from a position inside a
 * text.
 */
#include "codec/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace codec {
namespace {

constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

TEST(DecimalTest, ReadsTheDigitsUpToTheFirstOther) {
  struct Case {
    std::u16string text;
    std::uint64_t most;
    std::optional<std::uint64_t> number;
    std::size_t end;  // where the reading stops, where it gives a number
  };
  // The limit is tested before each digit is added: for 10000 the last step finds 1000 above (9999
  // - 0) / 10 = 999 and refuses. The same test keeps the largest 64-bit number and refuses the
  // next without overflowing.
  const Case cases[] = {
      {u"25x40", 9999, 25, 2},
      {u"7", 9999, 7, 1},
      {u"007-", 9999, 7, 3},
      {u"9999", 9999, 9999, 4},
      {u"10000", 9999, std::nullopt, 0},
      {u"0", 9999, std::nullopt, 0},
      {u"000", 9999, std::nullopt, 0},
      {u"", 9999, std::nullopt, 0},
      {u"x1", 9999, std::nullopt, 0},
      {u"+1", 9999, std::nullopt, 0},
      {u"\uFF11", 9999, std::nullopt, 0},  // a full-width digit
      {u"18446744073709551615", kAll, kAll, 20},
      {u"18446744073709551616", kAll, std::nullopt, 0},
      {u"99999999999999999999", kAll, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text.begin(), c.text.end())));
    std::size_t pos = 0;
    const std::optional<std::uint64_t> number = ReadDecimal(c.text, pos, c.most);
    EXPECT_EQ(number, c.number);
    // A refused reading may have moved `pos`, as "000" leaves it at 3, so the end counts only with
    // a number.
    if (number) {
      EXPECT_EQ(pos, c.end);
    }
  }
  // The reading starts where it is asked to.
  std::size_t pos = 3;
  EXPECT_EQ(ReadDecimal(u"25x40", pos, 9999), 40u);
  EXPECT_EQ(pos, 5u);
}

}  // namespace
}  // namespace codec
