#include "platform/posix/code_page_1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/posix/ascii_blocks.h"

namespace platform::posix {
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

constexpr int kNoByte = -1;

// The byte of `c`, or kNoByte.
int ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  }
  return kNoByte;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void AppendDecoded1252(std::string_view bytes, Text& out) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* const to = out.data() + start;
  const auto* const from = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // Blocks of ASCII, the bulk of a Braille file, are widened without the
  // table, in vector code; the table takes the other blocks byte by byte.
  std::size_t at = 0;
  for (; at + kAsciiBlock <= bytes.size(); at += kAsciiBlock) {
    std::uint8_t seen = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) seen |= from[at + i];
    if (seen < 0x80) {
      for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = from[at + i];
    } else {
      for (std::size_t i = 0; i < kAsciiBlock; ++i) to[at + i] = kDecodeTable[from[at + i]];
    }
  }
  for (; at < bytes.size(); ++at) to[at] = kDecodeTable[from[at]];
}

bool Append1252Exact(TextView text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* next = out.data() + start;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t ascii = AsciiBlocks(text.substr(i));
    next = NarrowAscii(text.substr(i, ascii), next);
    i += ascii;
    // A block that holds other code units goes one by one.
    for (const std::size_t end = std::min(text.size(), i + kAsciiBlock); i < end; ++i) {
      const int byte = ByteOf(text[i]);
      if (byte == kNoByte) return false;
      *next++ = static_cast<char>(byte);
    }
  }
  return true;
}

std::string Encode1252ForDisplay(TextView text) {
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

}  // namespace platform::posix
