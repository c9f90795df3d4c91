/*
 * Checks how ranges are sorted and joined, and what a selection without ranges answers.
 */
#include "exchange/sheet_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace braille {
namespace {

TEST(SheetSelectionTest, SortsAndMergesTheRanges) {
  // {8, 12} overlaps {7, 9}, while {3, 4} only touches {2, 2}.
  const SheetSelection sheets({{7, 9}, {2, 2}, {3, 4}, {8, 12}, {2, 2}});
  EXPECT_EQ(sheets.Ranges(), (std::vector<SheetRange>{{2, 4}, {7, 12}}));
  EXPECT_EQ(sheets.Last(), 12u);
  for (const std::uint64_t sheet : {2, 3, 4, 7, 12}) EXPECT_TRUE(sheets.Holds(sheet)) << sheet;
  for (const std::uint64_t sheet : {1, 5, 6, 13}) EXPECT_FALSE(sheets.Holds(sheet)) << sheet;
  EXPECT_TRUE(SheetSelection().Holds(99));
  EXPECT_TRUE(sheets.HoldsAnyOf(2));
  // The lowest sheet chosen is 2, past a book of one sheet.
  EXPECT_FALSE(sheets.HoldsAnyOf(1));
  EXPECT_FALSE(SheetSelection().HoldsAnyOf(0));
}

}  // namespace
}  // namespace braille
