#include "testing/exchange_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

// Sizes from the program's own down to blocks of one byte, a window of two
// and converted pages in parts of one byte, so that the ends of blocks, of
// the window and of the parts fall inside marks, line ends, characters and
// pages. Parts of 2, 4 and 6 bytes are 1, 2 and 3 units of UTF-16.
constexpr std::size_t kBlock = kLoadBlockSize;
constexpr std::size_t kWindow = kBookWindowSize;
const test_support::ExchangeSizes kSizes[] = {
    {},
    {1, 2, 1},
    {2, 4, 2},
    {3, 6, 3},
    {5, 8, 4},
    {7, 16, 6},
    {kBlock, kWindow, 1},
    {kBlock, kWindow, 2},
    {kBlock, kWindow, 3},
    {kBlock, kWindow, 4},
    {kBlock, kWindow, 6},
    {3, 6, kBookPartSize},
};

void ExpectExchange(const std::string& in, const std::optional<std::string>& out,
                    bool blank_partner = false, std::optional<std::uint32_t> ansi_code_page = {},
                    const SheetSelection& sheets = {}) {
  SCOPED_TRACE(::testing::PrintToString(in));
  for (const test_support::ExchangeSizes& sizes : kSizes) {
    EXPECT_EQ(ExchangeBytes(in, sizes, blank_partner, ansi_code_page, sheets), out)
        << "blocks of " << sizes.block << ", window of " << sizes.window << ", parts of "
        << sizes.part;
  }
}

// Input file to output file, the whole exchange: line ends made CR LF, pages
// exchanged in pairs, no line end after the last line. "\f" is the form feed.
TEST(ExchangeBytesTest, ExchangesPagesInPairs) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      // No form feed: the whole text is one page.
      {"a\r\nb\r\n", "a\r\nb"},
      {"a\r\nb", "a\r\nb"},
      {"L1\r\nL2\r\n\fL3\r\nL4\r\n\fL5\r\n", "L3\r\nL4\r\n\fL1\r\nL2\r\n\fL5"},
      // Form feeds at the start, the end and in the middle of a line.
      {"a\r\n\fb\r\n", "b\r\na\r\n\f"},
      {"p1\f\r\np2\f\r\n", "\r\np2\fp1\f"},
      {"ab\fcd\fef", "cd\fab\fef"},
      {"\fA", "A\r\n\f"},
      // An odd number of pages: the last stays last.
      {"A\fB\fC", "B\fA\fC"},
      {"A\fB\fC\r\n", "B\fA\fC"},
      // A remainder of one bare line end is no page; of two line ends it is.
      {"A\fB\f\r\n", "B\fA\f"},
      {"A\fB\f\r", "B\fA\f"},
      {"A\fB\f\n", "B\fA\f"},
      {"A\f\r\n", "A\f"},
      {"\r\n\f", "\r\n\f"},
      {"A\fB\f\r\n\r\n", "B\fA\f\r\n"},
      {"A\fB\f\n\r", "B\fA\f\r\n"},
      // Lone line ends become CR LF; LF CR is two line ends.
      {"a\nb\fc\n", "c\r\na\r\nb\f"},
      {"a\rb\fc\r", "c\r\na\r\nb\f"},
      {"a\n\rb", "a\r\n\r\nb"},
      // A CR LF that the window or a part cuts in two, in a book that has
      // lone line ends too, stays one line end.
      {"a\r\nb\nc\fd", "d\r\na\r\nb\r\nc\f"},
      {"x\r\n\r\ny\rz\r\n\fw\r\n", "w\r\nx\r\n\r\ny\r\nz\r\n\f"},
      {"a\r\fb\n\f", "b\r\n\fa\r\n\f"},
      // Small files.
      {"\f", "\f"},
      {"\f\f", "\f\f"},
      {"\r\n", ""},
      {"\r\n\r\n", "\r\n"},
      {"\r", ""},
      {"\n\r", "\r\n"},
      {"x", "x"},
      {"", ""},
      // NUL is an ordinary character.
      {Bytes("a\0b\fc"), Bytes("c\r\na\0b\f")},
  };
  for (const Case& c : cases) ExpectExchange(c.in, c.out);
}

TEST(ExchangeBytesTest, ReadsEveryEncodingAndLosesNoCharacter) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  std::string all_bytes;  // every byte but the line and page ends
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n' && byte != '\f' && byte != '\r') all_bytes += static_cast<char>(byte);
  }
  const Case cases[] = {
      // Characters of the ANSI code page come back as the same bytes.
      {all_bytes, all_bytes},
      {all_bytes + "\r\n", all_bytes},
      {all_bytes + "\n\f" + all_bytes, all_bytes + "\r\n" + all_bytes + "\r\n\f"},
      // Marked input is written in the ANSI code page, without a mark.
      {"\xEF\xBB\xBF\xC3\x84\f"
       "B",
       "B\r\n\xC4\f"},
      {Bytes("\xFF\xFE\xC4\0\f\0B\0"), "B\r\n\xC4\f"},
      {Bytes("\xFE\xFF\0\xC4\0\f\0B"), "B\r\n\xC4\f"},
      {Bytes("\xFF\xFE\0\0a\0"), Bytes("\0a")},
      {Bytes("\xFF\xFE"
             "a\0\f\0b"),
       "a\f"},
      {Bytes("\xFF\xFE"
             "a\0\f\0\r\0\n\0b"),
       "a\f"},
      {Bytes("\xFE\xFF\0a\0\f\0\n"), "a\f"},
      // The same CR LF cut in two, in UTF-8 and in UTF-16.
      {"\xEF\xBB\xBF"
       "a\r\n\xC3\xA4\nc\fd",
       "d\r\na\r\n\xE4\r\nc\f"},
      {Bytes("\xFF\xFE"
             "a\0\r\0\n\0b\0\n\0c\0\f\0d\0"),
       "d\r\na\r\nb\r\nc\f"},
      // The byte 0C inside a character is no form feed: U+010C and U+0C00 in
      // both byte orders.
      {Bytes("\xFF\xFE\x0C\x01\f\0\x00\x0C"), "\xEF\xBB\xBF\xE0\xB0\x80\r\n\xC4\x8C\f"},
      {Bytes("\xFE\xFF\x01\x0C\0\f\x0C\x00"), "\xEF\xBB\xBF\xE0\xB0\x80\r\n\xC4\x8C\f"},
      {Bytes("\xFF\xFE"
             "a\0\x00\x0C\x0C\x01"),
       "\xEF\xBB\xBF"
       "a\xE0\xB0\x80\xC4\x8C"},
      // A mark alone is an empty text.
      {"\xEF\xBB\xBF", ""},
      {"\xFE\xFF", ""},
      // What the ANSI code page cannot hold goes out as UTF-8 with its mark.
      {"\xEF\xBB\xBF\xD0\xAF\f"
       "x",
       "\xEF\xBB\xBF"
       "x\r\n\xD0\xAF\f"},
      {Bytes("\xFF\xFE\x3D\xD8\x00\xDE"), "\xEF\xBB\xBF\xF0\x9F\x98\x80"},
      {Bytes("\xFF\xFE"
             "a\0\x3D\xD8\x00\xDE\f\0"
             "b\0\n\0"),
       "\xEF\xBB\xBF"
       "b\r\na\xF0\x9F\x98\x80\f"},
      {Bytes("\xFF\xFE\x00\xD8"
             "a\0"),
       "\xEF\xBB\xBF\xEF\xBF\xBD"
       "a"},
      // A lone surrogate at the end of a page that gets a line end.
      {Bytes("\xFE\xFF\xD8\x3D\xDE\x00\0\f\0a\xD8\x62"),
       "\xEF\xBB\xBF"
       "a\xEF\xBF\xBD\r\n\xF0\x9F\x98\x80\f"},
      // What cannot be decoded is not exchanged.
      {"\xEF\xBB\xBF"
       "ok\xC0\xAF",
       std::nullopt},
      {"\xFF\xFE"
       "a",
       std::nullopt},
      // A character cut short by ASCII, wherever the blocks end.
      {"\xEF\xBB\xBF"
       "ab\xC3\x11\x84",
       std::nullopt},
  };
  for (const Case& c : cases) ExpectExchange(c.in, c.out);
}

// With a blank partner asked for, an odd last page gets one, a form feed
// just before it, where the text holds a form feed; every other book comes
// out as without it.
TEST(ExchangeBytesTest, ABlankPartnerGoesBeforeAnOddLastPage) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"A\fB\fC", "B\fA\f\fC"},
      {"A\r\n\fB\r\n\fC\r\n", "B\r\n\fA\r\n\f\fC"},
      {"A\nB\fC\n", "C\r\nA\r\nB\f"},  // even: as without it
      {"A\n\fB\n\fC\n", "B\r\n\fA\r\n\f\fC"},
      {"A\f", "\fA\f"},
      {"A\f\r\n", "\fA\f"},
      {"\f", "\f\f"},
      {"A\fB\f\r\n", "B\fA\f"},
      {"A\fB\f\r\n\r\n", "B\fA\f\f\r\n"},
      // No form feed, no pages to pair: as without it.
      {"a\r\nb\r\n", "a\r\nb"},
      {"\r\n", ""},
      {"", ""},
      // In every encoding, and after the mark of a UTF-8 output.
      {"\xEF\xBB\xBF\xC3\x84\fB\fC", "B\f\xC4\f\fC"},
      {Bytes("\xFF\xFE"
             "a\0\f\0"),
       "\fa\f"},
      {"\xEF\xBB\xBF\xD0\xAF\fx\fy",
       "\xEF\xBB\xBF"
       "x\f\xD0\xAF\f\fy"},
  };
  for (const Case& c : cases) ExpectExchange(c.in, c.out, true);
}

// An end-of-file mark (SUB, 1A) that ends the text is no text and no page:
// the book before it is exchanged as any other, the mark follows it once
// more, in the output's encoding. A SUB anywhere else is text.
TEST(ExchangeBytesTest, TheEndOfFileMarkStaysAtTheEnd) {
  struct Case {
    std::string in;
    std::string out;
    std::string out_with_blank_partner = {};  // where it differs
  };
  const Case cases[] = {
      {"p1\r\n\fp2\r\n\fp3\r\n\f\x1A", "p2\r\n\fp1\r\n\fp3\r\n\f\x1A",
       "p2\r\n\fp1\r\n\f\fp3\r\n\f\x1A"},
      {"p1\r\n\fp2\r\n\fp3\r\n\fp4\r\n\x1A", "p2\r\n\fp1\r\n\fp4\r\np3\r\n\f\x1A"},
      // The last line end is cut before the mark as without it; a bare line
      // end after the last form feed is no page.
      {"a\fb\r\n\x1A", "b\r\na\f\x1A"},
      {"a\fb\f\r\n\x1A", "b\fa\f\x1A"},
      {"a\r\n\x1A", "a\x1A"},
      {"\r\n\x1A", "\x1A"},
      // One mark counts: the one before it is text, and so is one that a
      // line end or a form feed follows.
      {"a\fb\x1A\x1A", "b\x1A\r\na\f\x1A"},
      {"a\f\x1A\r\n", "\x1A\r\na\f"},
      {"a\x1A\fb", "b\r\na\x1A\f"},
      // A mark alone is an empty book, and nothing is written.
      {"\x1A", ""},
      // In every encoding: the mark of the output's.
      {"\xEF\xBB\xBF\xC3\x84\fb\x1A", "b\r\n\xC4\f\x1A"},
      {"\xEF\xBB\xBF\xD0\xAF\fb\x1A",
       "\xEF\xBB\xBF"
       "b\r\n\xD0\xAF\f\x1A"},
      {Bytes("\xFF\xFE"
             "a\0\f\0b\0\x1A\0"),
       "b\r\na\f\x1A"},
      {Bytes("\xFE\xFF\0a\0\f\0b\0\x1A"), "b\r\na\f\x1A"},
      // An odd byte after the last unit of UTF-16 is no text: the mark before
      // it is still the last character.
      {Bytes("\xFF\xFE"
             "a\0\f\0\x1A\0\x1A"),
       "a\f\x1A", "\fa\f\x1A"},
      // The unit 1A00 of UTF-16 is no mark.
      {Bytes("\xFF\xFE"
             "a\0\f\0\0\x1A"),
       "\xEF\xBB\xBF\xE1\xA8\x80\r\na\f"},
  };
  for (const Case& c : cases) {
    ExpectExchange(c.in, c.out);
    ExpectExchange(c.in, c.out_with_blank_partner.empty() ? c.out : c.out_with_blank_partner, true);
  }
}

// Only the chosen sheets go out, each as its even page and then its odd one;
// the last page keeps the line end it would have in the whole book.
TEST(ExchangeBytesTest, WritesOnlyTheChosenSheets) {
  const std::string five = "P1\r\n\fP2\r\n\fP3\r\n\fP4\r\n\fP5\r\n\f";
  const std::string utf16 = Bytes(
      "\xFF\xFE"
      "a\0\f\0b\0\f\0c\0");
  struct Case {
    std::string in;
    std::vector<SheetRange> sheets;
    bool blank_partner;
    std::string out;
  };
  const Case cases[] = {
      {five, {{2, 2}}, false, "P4\r\n\fP3\r\n\f"},
      {five, {{3, 3}, {1, 1}}, false, "P2\r\n\fP1\r\n\fP5\r\n\f"},
      {five, {{2, 3}}, false, "P4\r\n\fP3\r\n\fP5\r\n\f"},
      {five, {{3, 3}}, true, "\fP5\r\n\f"},
      {five, {{1, 1}}, true, "P2\r\n\fP1\r\n\f"},
      {five, {{4, 9}}, false, ""},
      // A last page without a form feed: the end of the output, or a page
      // that another follows.
      {"A\fB\fC\n", {{2, 2}}, false, "C"},
      {"A\fB\fC\n", {{2, 2}}, true, "\fC"},
      {"A\fB\fC\n", {{1, 1}}, false, "B\fA\f"},
      {"A\fB\fC\fD", {{2, 2}}, false, "D\r\nC\f"},
      {"A\nB\fC\n", {{1, 1}}, false, "C\r\nA\r\nB\f"},
      // Decoded and encoded pages, and the mark of a UTF-8 output.
      {utf16, {{2, 2}}, false, "c"},
      {utf16, {{1, 1}}, false, "b\fa\f"},
      {"\xEF\xBB\xBF\xD0\xAF\fx\fy", {{2, 2}}, false, "\xEF\xBB\xBFy"},
      {"\xEF\xBB\xBF\xD0\xAF\fx\fy", {{1, 1}}, false, "\xEF\xBB\xBFx\f\xD0\xAF\f"},
      {"\xEF\xBB\xBF\xD0\xAF\fx\fy", {{3, 3}}, false, ""},
  };
  for (const Case& c : cases) {
    ExpectExchange(c.in, c.out, c.blank_partner, {}, SheetSelection(c.sheets));
  }
}

// The ANSI code page the load found is the one every pass decodes and
// encodes with: here UTF-8, which both builds know. A file without a mark is
// UTF-8 then, decoded wherever blocks, window and parts cut its characters,
// and the output is UTF-8 with its mark.
TEST(ExchangeBytesTest, TheAnsiCodePageOfTheLoadServesEveryPass) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"a\fb",
       "\xEF\xBB\xBF"
       "b\r\na\f"},
      {"\xE2\xA0\x81\r\n\f\xC3\xA4\nb", "\xEF\xBB\xBF\xC3\xA4\r\nb\r\n\xE2\xA0\x81\r\n\f"},
      {"\xEF\xBB\xBF\xE2\xA0\x81\fx",
       "\xEF\xBB\xBF"
       "x\r\n\xE2\xA0\x81\f"},
      {Bytes("\xFF\xFE\xC4\0\f\0B\0"),
       "\xEF\xBB\xBF"
       "B\r\n\xC3\x84\f"},
      {"", ""},
  };
  for (const Case& c : cases) ExpectExchange(c.in, c.out, false, platform::kUtf8CodePage);
}

// Unicode Braille without a mark comes back as its bytes, with no mark added
// and CR LF line ends, whatever the ANSI code page: one that keeps bytes,
// UTF-8, and on Windows one of two bytes a character. A book that only begins
// so is in the ANSI code page.
TEST(ExchangeBytesTest, UnicodeBrailleWithoutAMarkStaysSo) {
  std::vector<std::uint32_t> code_pages = {1252, platform::kUtf8CodePage};
  if (platform::kArgumentConvention == platform::ArgumentConvention::kWindows) {
    code_pages.push_back(932);
  }
  for (const std::uint32_t code_page : code_pages) {
    SCOPED_TRACE(code_page);
    ExpectExchange("\xE2\xA0\x81\n\xE2\xA0\x83\f\xE2\xA3\xBF\r\n\f",
                   "\xE2\xA3\xBF\r\n\f\xE2\xA0\x81\r\n\xE2\xA0\x83\f", false, code_page);
    ExpectExchange("\xE2\xA1\x80\fx\xE2\xA0\x80y\r\n\x1A", "x\xE2\xA0\x80y\r\n\xE2\xA1\x80\f\x1A",
                   false, code_page);
    ExpectExchange("\xE2\xA0\x81\f\xE2\xA0\x83\f\xE2\xA0\x89",
                   "\xE2\xA0\x83\f\xE2\xA0\x81\f\f\xE2\xA0\x89", true, code_page);
  }
  ExpectExchange("\xE2\xA0\x81\f\xE4", "\xE4\r\n\xE2\xA0\x81\f", false, 1252);
}

// Pages of every size around the window's: each page a different letter,
// so that a page written from the wrong place shows.
TEST(ExchangeBytesTest, PagesLargerThanTheWindowAreReadAgain) {
  for (std::size_t length = 1; length <= 20; ++length) {
    SCOPED_TRACE(length);
    std::string in;
    std::string pages[5];
    for (int page = 0; page < 5; ++page) {
      pages[page] = std::string(length * (page + 1), static_cast<char>('a' + page)) + "\r\n\f";
      in += pages[page];
    }
    const std::string out = pages[1] + pages[0] + pages[3] + pages[2] + pages[4];
    for (const std::size_t window : {2u, 4u, 6u, 16u}) {
      EXPECT_EQ(test_support::ExchangeBytes(in, {3, window}), out) << window;
      EXPECT_EQ(test_support::ExchangeBytes(in, {3, window}, false, {}, SheetSelection({{2, 2}})),
                pages[3] + pages[2])
          << window;
      EXPECT_EQ(test_support::ExchangeBytes("\xEF\xBB\xBF" + in + "\xE2\x82\xAC", {3, window}),
                pages[1] + pages[0] + pages[3] + pages[2] + "\x80\r\n" + pages[4])
          << window;
    }
  }
}

}  // namespace
}  // namespace braille
