/*
 * Reads a format in one pass from left to right, a single position moving through both numbers and
 * the separator.
 */
#include "report/target_format.h"

#include "codec/decimal.h"

namespace braille {
namespace {

// A number of the format at `pos`, moving past it.
std::optional<std::uint32_t> ReadNumber(std::u16string_view text, std::size_t& pos) {
  const std::optional<std::uint64_t> number = codec::ReadDecimal(text, pos, TargetFormat::kMost);
  if (!number) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

}  // namespace

std::optional<TargetFormat> ParseTargetFormat(std::u16string_view text) {
  std::size_t pos = 0;
  const std::optional<std::uint32_t> lines = ReadNumber(text, pos);
  // The end is tested before text[pos] is read, so "25" is refused here without indexing past the
  // text.
  if (!lines || pos == text.size() || (text[pos] != u'x' && text[pos] != u'X')) return std::nullopt;
  const std::optional<std::uint32_t> characters = ReadNumber(text, ++pos);
  if (!characters || pos != text.size()) return std::nullopt;
  return TargetFormat{*lines, *characters};
}

}  // namespace braille
