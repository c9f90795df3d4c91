/*
 * Turns ranges in any order into sorted ones with gaps between them, so that a lookup can bisect.
 */
#include "exchange/sheet_selection.h"

#include <algorithm>
#include <iterator>

namespace braille {

SheetSelection::SheetSelection(std::vector<SheetRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const SheetRange& a, const SheetRange& b) { return a.first < b.first; });
  for (const SheetRange& range : ranges) {
    // A range that touches or overlaps the one before joins it.
    if (!ranges_.empty() && range.first - 1 <= ranges_.back().last) {
      // The larger end stays, as a range may lie inside the one before: {2, 9}, then {3, 4}, stays
      // {2, 9}.
      ranges_.back().last = std::max(ranges_.back().last, range.last);
    } else {
      ranges_.push_back(range);
    }
  }
}

bool SheetSelection::Holds(std::uint64_t sheet) const {
  if (Every()) return true;
  // Only the range before the first one that starts past the sheet can hold it.
  const auto after =
      std::upper_bound(ranges_.begin(), ranges_.end(), sheet,
                       [](std::uint64_t s, const SheetRange& range) { return s < range.first; });
  return after != ranges_.begin() && sheet <= std::prev(after)->last;
}

}  // namespace braille
