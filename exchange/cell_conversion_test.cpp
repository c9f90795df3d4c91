#include "exchange/cell_conversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/book_layout.h"
#include "exchange/cell_check.h"
#include "exchange/exchange_plan.h"
#include "exchange/exchanged_book_writer.h"
#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using tables::CellRule;

// Two small tables of one family of cells: the letters a and b, dot 2 and
// dot 3, written differently, as the German and the North American tables
// write them.
NamedTable Table(const char16_t* name, std::vector<CellRule> rules) {
  return {name, tables::DisplayTable(rules)};
}
NamedTable American() {
  return Table(u"amerikanisch",
               {{U' ', 0}, {U'A', 0x01}, {U'B', 0x03}, {U'1', 0x02}, {U'\'', 0x04}});
}
NamedTable German() {
  return Table(u"deutsch", {{U' ', 0}, {U'a', 0x01}, {U'b', 0x03}, {U',', 0x02}, {U'.', 0x04}});
}
// Every cell of eight dots, as the Braille patterns write them.
NamedTable Patterns() {
  std::vector<CellRule> rules;
  for (unsigned dots = 0; dots < 256; ++dots) {
    rules.push_back({char32_t{0x2800 + dots}, static_cast<tables::Dots>(dots)});
  }
  return Table(u"muster", rules);
}

struct Conversion {
  std::optional<std::string> output;  // nothing where a character does not convert
  std::optional<CellMisfit> misfit;
};

// The exchange of `bytes` with their characters converted, checked in the
// load's pass as the program checks them; small sizes put the ends of blocks
// and parts everywhere.
Conversion Convert(const std::string& bytes, NamedTable source, NamedTable target,
                   std::size_t size = kBookPartSize) {
  const auto cells = std::make_shared<const CellConversion>(std::move(source), std::move(target),
                                                            SystemCodePage().number);
  CellCheck check(*cells);
  const std::optional<FingerprintedLayout> book = test_support::ScanBytesForSave(
      bytes, {.ansi_code_page = SystemCodePage(), .watcher = &check, .block_size = size});
  if (!book) return {};
  if (check.misfit()) return {std::nullopt, check.misfit()};
  test_support::MemorySource memory(bytes);
  test_support::StringSink sink;
  WriteExchangedBook(
      memory, *book,
      PlanExchange(book->layout, {}, PlannedConversion{cells, check.FitsAnsiCodePage()}), sink,
      std::max<std::size_t>(size, 16), size);
  return {std::move(sink.bytes), std::nullopt};
}

constexpr const char* kUtf8Mark = "\xEF\xBB\xBF";

TEST(CellConversionTest, EachCellGoesThroughItsDotsIntoTheOtherTable) {
  struct Case {
    const char* what;
    std::string input;
    std::string output;
  };
  // The pages are exchanged as ever; spaces, line ends, form feeds and the
  // end-of-file mark stay.
  const Case cases[] = {
      {"cells and spaces", "AB 1'\r\n\fBA\r\n\f", "ba\r\n\fab ,.\r\n\f"},
      {"line ends made CR LF", "A\n\fB\r\f", "b\r\n\fa\r\n\f"},
      {"an end-of-file mark", "A\r\n\fB\r\n\f\x1A", "b\r\n\fa\r\n\f\x1A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::size_t size : {std::size_t{1}, std::size_t{3}, kBookPartSize}) {
      EXPECT_EQ(Convert(c.input, American(), German(), size).output, c.output);
    }
  }
}

TEST(CellConversionTest, BraillePatternsAndTheCodePageMeetThroughTheirDots) {
  // ⠁⠃ ⠂⠄ in UTF-8 with its mark; the code page holds no pattern, so they
  // go out as UTF-8 with the mark.
  const std::string patterns =
      std::string(kUtf8Mark) + "\xE2\xA0\x81\xE2\xA0\x83 \xE2\xA0\x82\xE2\xA0\x84\r\n\f";
  EXPECT_EQ(Convert(patterns, Patterns(), German()).output, "ab ,.\r\n\f");
  EXPECT_EQ(Convert("ab ,.\r\n\f", German(), Patterns()).output, patterns);
  // UTF-16 is decoded first.
  const std::string utf16 = test_support::Bytes("\xFF\xFE\x01\x28\x0D\x00\x0A\x00\x0C\x00");
  EXPECT_EQ(Convert(utf16, Patterns(), American()).output, "A\r\n\f");
}

TEST(CellConversionTest, TheFirstCharacterThatDoesNotConvertIsFoundWithItsPageAndLine) {
  // Page 2, line 3: a CR LF, a lone LF and a lone CR are one line end each.
  const std::string book = "A\r\nB\fA\r\nB\nXA\rB\f";
  EXPECT_EQ(Convert(book, American(), German()).misfit, (CellMisfit{U'X', 2, 3, u"amerikanisch"}));
  // A table that defines its capitals reads the small letters too, but no
  // other letter.
  EXPECT_EQ(Convert("A\r\n\fbQ", American(), German()).misfit,
            (CellMisfit{U'Q', 2, 1, u"amerikanisch"}));
  // A cell of dots 1, 7 and 8 has no character in a table of six dots.
  const std::string eight_dots = std::string(kUtf8Mark) + "\xE2\xA0\x81\r\n\xE2\xA3\x81";
  EXPECT_EQ(Convert(eight_dots, Patterns(), German()).misfit,
            (CellMisfit{char32_t{0x28C1}, 1, 2, u"deutsch"}));
  // A character of the code page beyond ASCII.
  EXPECT_EQ(Convert("AB\xFC", American(), German()).misfit,
            (CellMisfit{char32_t{0xFC}, 1, 1, u"amerikanisch"}));
}

// Every printable ASCII character a cell, as the North American table has
// them: the check counts pieces of those by their line ends alone.
NamedTable EveryAsciiCell() {
  std::vector<CellRule> rules;
  for (char32_t character = 0x20; character < 0x7F; ++character) {
    rules.push_back({character, static_cast<tables::Dots>((character - 0x20) % 64)});
  }
  return Table(u"ascii", rules);
}

TEST(CellConversionTest, PagesAndLinesAreCountedAcrossPiecesOfPrintableAscii) {
  // Page 3, line 4: CR LF cut between two pieces, a lone CR, a lone LF.
  const std::string book = "ab\r\ncd\fef\r\n\fgh\r\nij\rkl\nm\xFCn\r\n";
  for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kBookPartSize}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Convert(book, EveryAsciiCell(), EveryAsciiCell(), size).misfit,
              (CellMisfit{char32_t{0xFC}, 3, 4, u"ascii"}));
  }
}

TEST(CellConversionTest, TheCheckTellsUnicodeBrailleFromOtherText) {
  const auto unicode_braille = [](const std::string& bytes) {
    const CellConversion cells(Patterns(), German(), SystemCodePage().number);
    CellCheck check(cells);
    test_support::ScanBytes(bytes, {.ansi_code_page = SystemCodePage(), .watcher = &check});
    return check.UnicodeBraille();
  };
  EXPECT_TRUE(unicode_braille(std::string(kUtf8Mark) + "\xE2\xA0\x81 A\r\n"));
  EXPECT_FALSE(unicode_braille(std::string(kUtf8Mark) + "\xE2\xA0\x81\xC3\xBC"));  // ⠁ü
  EXPECT_FALSE(unicode_braille(std::string(kUtf8Mark) + "AB"));  // no pattern at all
  EXPECT_FALSE(unicode_braille("AB\xFC"));
}

}  // namespace
}  // namespace braille
