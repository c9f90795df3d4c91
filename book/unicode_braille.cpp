#include "book/unicode_braille.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace braille {

bool MayBeginBraillePattern(std::string_view bytes) {
  struct ByteRange {
    unsigned char first;
    unsigned char last;
  };
  // The UTF-8 of U+2800 to U+28FF.
  constexpr std::array<ByteRange, 3> kPattern = {{{0xE2, 0xE2}, {0xA0, 0xA3}, {0x80, 0xBF}}};
  const std::size_t known = std::min(bytes.size(), kPattern.size());
  for (std::size_t at = 0; at < known; ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < kPattern[at].first || byte > kPattern[at].last) return false;
  }
  return true;
}

bool AllBraillePatterns(platform::TextView text) {
  return std::all_of(text.begin(), text.end(), IsBraillePattern);
}

}  // namespace braille
