// The list of sheets a user writes on the command line: sheet numbers and
// ranges, counted from 1, separated by commas ("3", "2-4", "1,4-6").
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "exchange/sheet_selection.h"

namespace run {

// The ranges of the list, in the order written; nothing where it is not such
// a list: empty, an empty item, a sheet 0, a range that runs backwards, a
// number too large to count, or any other character than digits, "-" and ",".
std::optional<std::vector<braille::SheetRange>> ParseSheetList(std::u16string_view list);

}  // namespace run
