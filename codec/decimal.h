// A number written in decimal digits, as the user types one on the command
// line: ASCII digits only, no sign and no blank, leading zeros allowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace codec {

// The number the digits of `text` from `pos` on spell, up to the first unit
// that is no digit, moving `pos` past them; nothing where no digit stands at
// `pos`, or the number is 0 or above `most`.
inline std::optional<std::uint64_t> ReadDecimal(std::u16string_view text, std::size_t& pos,
                                                std::uint64_t most) {
  const std::size_t start = pos;
  std::uint64_t number = 0;
  for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
    const unsigned digit = text[pos] - u'0';
    if (number > (most - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  if (pos == start || number == 0) return std::nullopt;
  return number;
}

}  // namespace codec
