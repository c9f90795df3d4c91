/*
 * Reads a list of sheets in one pass from left to right, each turn of the loop taking one number
 * or range and a comma leading to the next.
 */
#include "request/sheet_list.h"

#include <cstdint>
#include <limits>

#include "codec/decimal.h"

namespace run {
namespace {

// A sheet number is 1 or more, and any that fits.
constexpr std::uint64_t kMostSheet = std::numeric_limits<std::uint64_t>::max();

}  // namespace

std::optional<std::vector<braille::SheetRange>> ParseSheetList(std::u16string_view list) {
  std::vector<braille::SheetRange> ranges;
  std::size_t pos = 0;
  // The body runs at least once, so an empty list fails at its first number instead of passing as
  // a list without ranges.
  do {
    if (!ranges.empty()) ++pos;  // past the comma
    const std::optional<std::uint64_t> first = codec::ReadDecimal(list, pos, kMostSheet);
    if (!first) return std::nullopt;
    std::optional<std::uint64_t> last = first;
    if (pos < list.size() && list[pos] == u'-') {
      // Steps past the dash before reading: "4-6" gives 4 and 6.
      last = codec::ReadDecimal(list, ++pos, kMostSheet);
      if (!last || *last < *first) return std::nullopt;
    }
    ranges.push_back({*first, *last});
  } while (pos < list.size() && list[pos] == u',');
  // A character that stops the loop early, such as the "x" in "1x", refuses the whole list.
  if (pos != list.size()) return std::nullopt;
  return ranges;
}

}  // namespace run
