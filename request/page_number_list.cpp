#include "request/page_number_list.h"

#include <cstdint>

#include "codec/decimal.h"

namespace run {
namespace {

// The highest number a page shows: as many nines as it has digits.
constexpr std::uint64_t kMostNumber = 999999;
static_assert(braille::kMaxPageNumberDigits == 6);

// The kind that the letter at `pos` opens, stepping over it; a plain number
// where there is none.
braille::PageNumberKind ReadKind(std::u16string_view list, std::size_t& pos) {
  if (pos < list.size()) {
    if (list[pos] == u'p' || list[pos] == u'P') {
      ++pos;
      return braille::PageNumberKind::kPreliminary;
    }
    if (list[pos] == u't' || list[pos] == u'T') {
      ++pos;
      return braille::PageNumberKind::kTranscriber;
    }
  }
  return braille::PageNumberKind::kMain;
}

// A number from 1, of its kind.
std::optional<std::uint32_t> ReadNumber(std::u16string_view list, std::size_t& pos) {
  const std::optional<std::uint64_t> number = codec::ReadDecimal(list, pos, kMostNumber);
  if (!number) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

}  // namespace

std::optional<braille::BraillePageList> ParsePageNumberList(std::u16string_view list) {
  braille::BraillePageList ranges;
  std::size_t pos = 0;
  do {
    if (!ranges.empty()) ++pos;  // past the comma
    const braille::PageNumberKind kind = ReadKind(list, pos);
    const std::optional<std::uint32_t> first = ReadNumber(list, pos);
    if (!first) return std::nullopt;
    std::optional<std::uint32_t> last = first;
    if (pos < list.size() && list[pos] == u'-') {
      ++pos;
      // The end of a range names its kind again, or none: "p1-p4", "p1-4".
      const std::size_t before_kind = pos;
      if (ReadKind(list, pos) != kind && pos != before_kind) return std::nullopt;
      last = ReadNumber(list, pos);
      if (!last || *last < *first) return std::nullopt;
    }
    ranges.push_back({kind, *first, *last});
  } while (pos < list.size() && list[pos] == u',');
  if (pos != list.size()) return std::nullopt;
  return ranges;
}

}  // namespace run
