// A table made of cell rules: which line counts, the directions a line
// serves, and the other case of letters.
#include "tables/display_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tables {
namespace {

// Leaves the flags at the defaults of CellRule, which let a line serve both directions; cases
// about one direction or virtual dots spell the rule out.
CellRule Rule(char32_t character, Dots dots) { return {.character = character, .dots = dots}; }

TEST(DisplayTableTest, TheFirstLineForACharacterOrForDotsCounts) {
  // Two conflicts in one table: 'a' and 'b' compete for the cell 0x01, while 'c' claims two cells.
  const std::vector<CellRule> rules = {Rule(U'a', 0x01), Rule(U'b', 0x01), Rule(U'c', 0x02),
                                       Rule(U'c', 0x04)};
  const DisplayTable table(rules);
  EXPECT_EQ(table.DotsOf(U'a'), Dots{0x01});
  EXPECT_EQ(table.DotsOf(U'b'), Dots{0x01});
  EXPECT_EQ(table.DotsOf(U'c'), Dots{0x02});
  EXPECT_EQ(table.CharacterOf(0x01), U'a');
  EXPECT_EQ(table.CharacterOf(0x02), U'c');
  // The second line for 'c' lost for reading, yet 0x04 was still free, so it counts for writing:
  // the two directions are settled apart.
  EXPECT_EQ(table.CharacterOf(0x04), U'c');
  EXPECT_EQ(table.CharacterOf(0x08), std::nullopt);
  EXPECT_EQ(table.DotsOf(U'x'), std::nullopt);
}

TEST(DisplayTableTest, NulIsReadButNeverWritten) {
  const std::vector<CellRule> rules = {Rule(U'\0', 0xC8), Rule(U'x', 0xC8)};
  const DisplayTable table(rules);
  EXPECT_EQ(table.DotsOf(U'\0'), Dots{0xC8});
  // The line for NUL comes first and keeps the cell 0xC8 taken, so the later 'x' does not move up
  // and the lookup gives nothing.
  EXPECT_EQ(table.CharacterOf(0xC8), std::nullopt);
  EXPECT_EQ(table.DotsOf(U'x'), Dots{0xC8});
}

TEST(DisplayTableTest, ALineServesOnlyTheDirectionsItAllows) {
  const std::vector<CellRule> rules = {
      {.character = U'\u20AC', .dots = 0x99, .writes = false},  // nofor
      Rule(U'\u0080', 0x99),
      {.character = U'a', .dots = 0x01, .reads = false},  // noback
      Rule(U'b', 0x01),
  };
  const DisplayTable table(rules);
  EXPECT_EQ(table.DotsOf(U'\u20AC'), Dots{0x99});
  // Unlike NUL above, a line that may not write leaves its cell free for the next line, here
  // U+0080.
  EXPECT_EQ(table.CharacterOf(0x99), U'\u0080');
  EXPECT_EQ(table.DotsOf(U'a'), std::nullopt);
  // The mirrored case: 'a' takes 0x01 for writing only, so 'b' reads as 0x01 but is never what
  // that cell is written as.
  EXPECT_EQ(table.CharacterOf(0x01), U'a');
  EXPECT_EQ(table.DotsOf(U'b'), Dots{0x01});
}

TEST(DisplayTableTest, VirtualDotsTakeTheCharacterButGiveNoCell) {
  const std::vector<CellRule> rules = {
      {.character = U'A', .dots = 0x41, .virtual_dots = true},
      Rule(U'A', 0x01),
      Rule(U'k', 0x05),
  };
  const DisplayTable table(rules);
  EXPECT_EQ(table.DotsOf(U'A'), std::nullopt);
  // Nor does the other case stand in for it.
  EXPECT_EQ(table.DotsOf(U'K'), Dots{0x05});
  // 0x41 holds just the real dots 1 and 7 of the first line; without its virtual dots the cell is
  // not what the line meant, so it gives no character.
  EXPECT_EQ(table.CharacterOf(0x41), std::nullopt);
  EXPECT_EQ(table.CharacterOf(0x01), U'A');
}

TEST(DisplayTableTest, ALetterInOneCaseReadsInEither) {
  // Each pair differs by 0x20, '[' (0x5B) and '{' (0x7B) for instance. The last row holds
  // characters where adding 0x20 would hit a wrong partner: 0xD7 gives 0xF7, 0xDF gives 0xFF and
  // '_' gives 0x7F.
  const std::vector<CellRule> rules = {
      Rule(U'A', 0x01),      Rule(U'@', 0x08),      Rule(U'[', 0x2A), Rule(U'^', 0x18),
      Rule(U'\u00E4', 0x1C), Rule(U'b', 0x03),      Rule(U'B', 0x43),  // both cases given
      Rule(U'\u00D7', 0x22), Rule(U'\u00DF', 0x2E), Rule(U'_', 0x38),
  };
  const DisplayTable table(rules);
  EXPECT_EQ(table.DotsOf(U'a'), Dots{0x01});
  EXPECT_EQ(table.DotsOf(U'`'), Dots{0x08});
  EXPECT_EQ(table.DotsOf(U'{'), Dots{0x2A});
  EXPECT_EQ(table.DotsOf(U'~'), Dots{0x18});
  EXPECT_EQ(table.DotsOf(U'\u00C4'), Dots{0x1C});
  // With both cases given, each keeps its own cell; the other case only fills a gap.
  EXPECT_EQ(table.DotsOf(U'b'), Dots{0x03});
  EXPECT_EQ(table.DotsOf(U'B'), Dots{0x43});
  // No letters: ×, ß and _ have no other case.
  EXPECT_EQ(table.DotsOf(U'\u00F7'), std::nullopt);
  EXPECT_EQ(table.DotsOf(U'\u00FF'), std::nullopt);
  EXPECT_EQ(table.DotsOf(U'\x7F'), std::nullopt);
  // The table writes its own case.
  EXPECT_EQ(table.CharacterOf(0x01), U'A');
}

TEST(DisplayTableTest, TellsWhetherItWritesOnlyAscii) {
  // The second line is not ASCII but never writes, so it must not count.
  const std::vector<CellRule> ascii = {Rule(U'a', 0x01),
                                       {.character = U'\u00E9', .dots = 0x02, .writes = false}};
  EXPECT_TRUE(DisplayTable(ascii).WritesAsciiOnly());
  const std::vector<CellRule> braille = {Rule(U'\u2801', 0x01), Rule(U'\U0001F600', 0x02)};
  const DisplayTable table(braille);
  EXPECT_FALSE(table.WritesAsciiOnly());
  EXPECT_EQ(table.DotsOf(U'\U0001F600'), Dots{0x02});
}

}  // namespace
}  // namespace tables
