#include "report/target_format.h"

namespace braille {
namespace {

// The number of `text` from `pos` up to the first unit that is no digit,
// moving past it; nothing where it is empty or not 1 to TargetFormat::kMost.
std::optional<std::uint32_t> ReadNumber(std::u16string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  std::uint32_t number = 0;
  for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
    number = number * 10 + (text[pos] - u'0');
    if (number > TargetFormat::kMost) return std::nullopt;
  }
  if (pos == start || number == 0) return std::nullopt;
  return number;
}

}  // namespace

std::optional<TargetFormat> ParseTargetFormat(std::u16string_view text) {
  std::size_t pos = 0;
  const std::optional<std::uint32_t> lines = ReadNumber(text, pos);
  if (!lines || pos == text.size() || (text[pos] != u'x' && text[pos] != u'X')) return std::nullopt;
  const std::optional<std::uint32_t> characters = ReadNumber(text, ++pos);
  if (!characters || pos != text.size()) return std::nullopt;
  return TargetFormat{*lines, *characters};
}

}  // namespace braille
