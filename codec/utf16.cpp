/*
 * Turns UTF-16 bytes into code units, by a plain copy when their byte order is the machine's and
 * otherwise by assembling each unit from its two bytes.
 */
#include "codec/utf16.h"

#include <bit>
#include <cstring>

namespace codec {

std::size_t DecodeUtf16(std::string_view bytes, bool big_endian, std::u16string& out) {
  const std::size_t units = bytes.size() / 2;
  const std::size_t start = out.size();
  out.resize(start + units);
  char16_t* const to = out.data() + start;
  if (big_endian == (std::endian::native == std::endian::big)) {
    // The bytes are already code units in the order of this machine.
    std::memcpy(to, bytes.data(), units * 2);
    return units * 2;
  }
  const auto* const from = reinterpret_cast<const unsigned char*>(bytes.data());
  // Offset of the high byte in its pair; 1 - high is the low one's.
  const int high = big_endian ? 0 : 1;
  for (std::size_t i = 0; i < units; ++i) {
    to[i] = static_cast<char16_t>(from[2 * i + high] << 8 | from[2 * i + 1 - high]);
  }
  return units * 2;
}

}  // namespace codec
