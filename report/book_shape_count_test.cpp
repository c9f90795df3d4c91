#include "report/book_shape_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codec/cp1252.h"
#include "report/book_report.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

constexpr CodePage kKeeping{codec::kCodePage1252, true};

// The shape the count alone finds, read in blocks of `block_size`.
std::optional<BookShape> ShapeCounted(const std::string& bytes, std::size_t block_size) {
  BookShapeCount count;
  const std::optional<BookLayout> layout = test_support::ScanBytes(
      bytes, {.ansi_code_page = kKeeping, .watcher = &count, .block_size = block_size});
  if (!layout) return std::nullopt;
  return count.Finish(*layout);
}

// `text` (code units below U+0100 as bytes, others as UTF-16) in each form:
// bytes without a mark where it has none beyond a byte, UTF-8 and UTF-16 LE
// with their marks.
std::vector<std::string> EveryForm(const std::u16string& text) {
  std::string utf16 = "\xFF\xFE";
  std::string bytes;
  bool bytes_only = true;
  for (const char16_t unit : text) {
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit);
    bytes_only = bytes_only && unit < 0x80;
  }
  if (!bytes_only) return {utf16};
  return {bytes, "\xEF\xBB\xBF" + bytes, utf16};
}

// Pages of `lengths` lines "ab" CR LF each, every one ended by a form feed.
std::u16string LinedPages(const std::vector<int>& lengths) {
  std::u16string text;
  for (const int lines : lengths) {
    for (int line = 0; line < lines; ++line) text += u"ab\r\n";
    text += u"\f";
  }
  return text;
}

// The count alone finds what the report's count finds, in every form and
// wherever the blocks end: lines as the report counts them (lone CR and LF,
// CR LF cut by a block, characters after the last line end, a bare line end
// after the last form feed), long pages, surrogates alone.
TEST(BookShapeCountTest, FindsWhatTheReportFinds) {
  std::vector<int> one_long(20, 10);
  one_long[17] = 12;
  std::vector<int> long_and_short(20, 11);
  long_and_short[3] = 13;
  long_and_short[9] = 2;
  // The same pages with LF line ends, as an editor on Linux leaves them.
  std::u16string lf_only = LinedPages(one_long);
  std::erase(lf_only, u'\r');
  const std::u16string texts[] = {
      u"",
      u"a",
      u"a\rb\n\r\n",
      u"a\nb\fc\n",
      u"a\r\n\fb\r\r\n\n\fc",
      u"x\r\n\f \r\n\fy\nz\f\r\n",
      u"\f\f\r\f\n",
      LinedPages(one_long),
      LinedPages(long_and_short) + u"ab\rab",
      lf_only,
      u"a\xD83D\xDE00\r\n\f\xD83D\xDE00",
      u"a\r\nb\xD83D\r\n\f",
      u"a\fb\nc\r\xD83D\f",
      u"a\fb\r\xD83D\n",
      u"\xD83D\xD83D\xDE00\f",
      u"ab\xD83D",
      u"a\xD83D\r\nb\r\nc",
      u"a\f\r\nb\xDE00\fc\xD83D\fd\xDE00\xD83D",
      // Runs longer than the blocks the count looks at.
      std::u16string(300, u'x') + u"\r" + std::u16string(200, u'y') + u"\r\n\n\f" +
          std::u16string(129, u'\r') + u"z",
      std::u16string(250, u'x') + u"\xD83D\xDE00" + std::u16string(130, u'y') + u"\xDE00\r\n",
  };
  for (const std::u16string& text : texts) {
    for (const std::string& bytes : EveryForm(text)) {
      SCOPED_TRACE(::testing::PrintToString(bytes));
      const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping);
      ASSERT_TRUE(report.has_value());
      for (std::size_t block : {1, 2, 3, 5, 64, 4096}) {
        SCOPED_TRACE(::testing::Message() << "blocks of " << block);
        const std::optional<BookShape> shape = ShapeCounted(bytes, block);
        ASSERT_TRUE(shape.has_value());
        EXPECT_EQ(*shape, ShapeOf(*report));
      }
    }
  }
}

TEST(BookShapeCountTest, TellsTheShapeOfABook) {
  std::vector<int> lengths(20, 10);
  lengths[17] = 12;
  const std::optional<BookShape> shape = ShapeCounted(EveryForm(LinedPages(lengths) + u"x")[0], 7);
  ASSERT_TRUE(shape.has_value());
  EXPECT_EQ(*shape, (BookShape{21, true, true, LongPages{10, 18, 12, 1}, std::nullopt}));
}

// A book that begins like Unicode Braille and turns out 1252 is read again
// from its start: the count forgets the first reading.
TEST(BookShapeCountTest, ABookReadAgainFromItsStartIsCountedOnce) {
  std::vector<int> lengths(20, 10);
  lengths[17] = 12;
  const std::string bytes = "\xE2\xA0\x81" + EveryForm(LinedPages(lengths))[0] + "\xE4";
  for (const std::size_t block : {std::size_t{1}, std::size_t{7}, kLoadBlockSize}) {
    SCOPED_TRACE(block);
    const std::optional<BookShape> shape = ShapeCounted(bytes, block);
    ASSERT_TRUE(shape.has_value());
    EXPECT_EQ(*shape, (BookShape{21, true, true, LongPages{10, 18, 12, 1}, std::nullopt}));
  }
}

}  // namespace
}  // namespace braille
