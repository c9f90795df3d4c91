#include "program/utf8_decoding.h"

#include <algorithm>
#include <cstdint>

#include "program/ascii_runs.h"

namespace {

// What the first byte of a sequence tells: its length, the bits it carries
// and the range of the second byte, which rules out overlong forms (E0, F0),
// surrogates (ED) and code points above U+10FFFF (F4). Length 0: no first byte.
struct LeadByte {
  std::size_t length = 0;
  char32_t bits = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
};

LeadByte ReadLeadByte(unsigned char byte) {
  if (byte < 0xC2) return {};  // continuation bytes, and C0 C1 (overlong)
  if (byte < 0xE0) return {2, byte & 0x1Fu};
  if (byte < 0xF0) {
    if (byte == 0xE0) return {3, 0, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x0D, 0x80, 0x9F};
    return {3, byte & 0x0Fu};
  }
  if (byte == 0xF0) return {4, 0, 0x90, 0xBF};
  if (byte < 0xF4) return {4, byte & 0x07u};
  if (byte == 0xF4) return {4, 0x04, 0x80, 0x8F};
  return {};  // F5 to FF
}

}  // namespace

Utf8Decoded DecodeUtf8(std::string_view bytes, platform::Text& out) {
  // A byte gives at most one code unit: write in place, then cut to size.
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* const first = out.data() + start;
  char16_t* next = first;

  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  Utf8Decoded result;
  std::size_t at = 0;
  while (at < size) {
    const std::size_t run = AsciiRun(data + at, size - at);
    for (std::size_t i = 0; i < run; ++i) *next++ = static_cast<char16_t>(data[at + i]);
    at += run;
    if (at == size) break;

    const LeadByte lead = ReadLeadByte(static_cast<unsigned char>(data[at]));
    if (lead.length == 0) {
      result.valid = false;
      break;
    }
    // Check the continuation bytes that are there, also of a sequence that
    // the bytes do not complete, so that a broken one fails at once.
    const std::size_t present = std::min(lead.length, size - at);
    char32_t code_point = lead.bits;
    bool well_formed = true;
    for (std::size_t i = 1; i < present; ++i) {
      const auto byte = static_cast<unsigned char>(data[at + i]);
      const unsigned char low = i == 1 ? lead.second_low : 0x80;
      const unsigned char high = i == 1 ? lead.second_high : 0xBF;
      if (byte < low || byte > high) {
        well_formed = false;
        break;
      }
      code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    if (!well_formed) {
      result.valid = false;
      break;
    }
    if (present < lead.length) break;  // waits for the rest of the character

    if (code_point < 0x10000) {
      *next++ = static_cast<char16_t>(code_point);
    } else {
      code_point -= 0x10000;
      *next++ = static_cast<char16_t>(0xD800 + (code_point >> 10));
      *next++ = static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    }
    at += lead.length;
  }
  out.resize(start + static_cast<std::size_t>(next - first));
  result.size = at;
  return result;
}
