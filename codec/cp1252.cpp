#include "codec/cp1252.h"

#include <array>
#include <cstddef>

#include "codec/ascii.h"
#include "codec/unicode.h"

namespace codec {
namespace {

// The characters of the bytes 0x80..0x9F; every other byte is the code unit
// of its own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr std::array<char16_t, 256> MakeDecodeTable() {
  std::array<char16_t, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<char16_t>(byte);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) table[0x80 + i] = kHighControls[i];
  return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = MakeDecodeTable();

constexpr std::int16_t kNoByte = -1;

// Every byte outside 0x80..0x9F is the code unit of its own value, and the
// other way round. Blocks without those bytes or units, nearly every block of
// a Braille file or a German text, go over in vector code; only the other
// blocks go one by one, through the tables.
constexpr bool IsHighControl(std::uint16_t byte_or_unit) { return (byte_or_unit & 0xFFE0) == 0x80; }

// The byte of every code unit below U+0100: its own value, but for the
// controls 0x80..0x9F, of which 1252 keeps five.
constexpr std::array<std::int16_t, 256> MakeLowTable() {
  std::array<std::int16_t, 256> table{};
  for (std::size_t unit = 0; unit < table.size(); ++unit) {
    table[unit] =
        IsHighControl(static_cast<std::uint16_t>(unit)) ? kNoByte : static_cast<std::int16_t>(unit);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] < 0x100) table[kHighControls[i]] = static_cast<std::int16_t>(0x80 + i);
  }
  return table;
}

constexpr std::array<std::int16_t, 256> kLowTable = MakeLowTable();

// The byte of `c`, or kNoByte.
int ByteOf(char16_t c) {
  if (c < 0x100) return kLowTable[c];
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  }
  return kNoByte;
}

}  // namespace

void Decode1252(std::string_view bytes, std::u16string& out) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* const to = out.data() + start;
  const auto* const from = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t at = 0;
  for (; at + kAsciiBlock <= bytes.size(); at += kAsciiBlock) {
    std::uint8_t controls = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) {
      controls |= std::uint8_t(IsHighControl(from[at + i]));
    }
    if (controls == 0) {
      for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = from[at + i];
    } else {
      for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = kDecodeTable[from[at + i]];
    }
  }
  for (; at < bytes.size(); ++at) to[at] = kDecodeTable[from[at]];
}

bool Encode1252Exact(std::u16string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* const to = out.data() + start;
  const char16_t* const from = text.data();
  std::size_t at = 0;
  for (; at + kAsciiBlock <= text.size(); at += kAsciiBlock) {
    std::uint16_t others = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) {
      others |= std::uint16_t(from[at + i] > 0xFF || IsHighControl(from[at + i]));
    }
    if (others == 0) {
      for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = static_cast<char>(from[at + i]);
      continue;
    }
    // Most units of the block are ASCII still: narrowed all at once, and
    // only the others looked up.
    for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = static_cast<char>(from[at + i]);
    for (std::size_t i = 0; i < kAsciiBlock; ++i) {
      if (from[at + i] < 0x80) continue;
      const int byte = ByteOf(from[at + i]);
      if (byte == kNoByte) return false;
      to[at + i] = static_cast<char>(byte);
    }
  }
  for (; at < text.size(); ++at) {
    const int byte = ByteOf(from[at]);
    if (byte == kNoByte) return false;
    to[at] = static_cast<char>(byte);
  }
  return true;
}

std::string Encode1252ForDisplay(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int byte = ByteOf(text[i]);
    if (byte != kNoByte) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    out.push_back('?');
    // A surrogate pair is one character and becomes one "?".
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
  }
  return out;
}

}  // namespace codec
