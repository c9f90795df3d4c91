#include "request/sheet_list.h"

#include <cstdint>
#include <limits>

namespace run {
namespace {

// Reads a sheet number at `pos` and moves past it; nothing where no digit
// stands there, the number is 0 or it does not fit.
std::optional<std::uint64_t> ReadSheet(std::u16string_view list, std::size_t& pos) {
  const std::size_t start = pos;
  std::uint64_t number = 0;
  for (; pos < list.size() && list[pos] >= u'0' && list[pos] <= u'9'; ++pos) {
    const unsigned digit = list[pos] - u'0';
    if (number > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  if (pos == start || number == 0) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::vector<braille::SheetRange>> ParseSheetList(std::u16string_view list) {
  std::vector<braille::SheetRange> ranges;
  std::size_t pos = 0;
  do {
    if (!ranges.empty()) ++pos;  // past the comma
    const std::optional<std::uint64_t> first = ReadSheet(list, pos);
    if (!first) return std::nullopt;
    std::optional<std::uint64_t> last = first;
    if (pos < list.size() && list[pos] == u'-') {
      last = ReadSheet(list, ++pos);
      if (!last || *last < *first) return std::nullopt;
    }
    ranges.push_back({*first, *last});
  } while (pos < list.size() && list[pos] == u',');
  if (pos != list.size()) return std::nullopt;
  return ranges;
}

}  // namespace run
