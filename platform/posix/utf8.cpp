#include "platform/posix/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/posix/ascii_blocks.h"

namespace platform::posix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsKeptByte(char16_t c) { return c >= kFirstKeptByte && c <= kLastKeptByte; }

// One step through the text: a character, a kept byte, or a lone surrogate.
struct Piece {
  enum Kind { kCharacter, kKeptByte, kLoneSurrogate } kind;
  char32_t value;     // the character, or the lone code unit
  std::size_t units;  // code units taken, 1 or 2
};

Piece NextPiece(TextView text, std::size_t i) {
  const char16_t c = text[i];
  if (c < 0xD800 || c > 0xDFFF) return {Piece::kCharacter, c, 1};
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    const char32_t value = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    return {Piece::kCharacter, value, 2};
  }
  return {IsKeptByte(c) ? Piece::kKeptByte : Piece::kLoneSurrogate, c, 1};
}

std::size_t EncodedLength(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000) return 3;
  return 4;
}

char* PutCharacter(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Settles what a piece becomes under the rule for lone surrogates: false when
// it refuses the text, else `piece` holds a character or a kept byte.
bool Settle(Piece& piece, LoneSurrogates lone) {
  if (piece.kind == Piece::kCharacter) return true;
  if (lone == LoneSurrogates::kRefuse) return false;
  if (piece.kind == Piece::kKeptByte) return true;
  if (lone == LoneSurrogates::kBytesOrRefuse) return false;
  piece = {Piece::kCharacter, kReplacement, piece.units};
  return true;
}

// The number of bytes in the UTF-8 form of `text`, or false when it is refused.
bool MeasureUtf8(TextView text, LoneSurrogates lone, std::size_t& length) {
  length = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t ascii = AsciiBlocks(text.substr(i));
    length += ascii;
    i += ascii;
    for (const std::size_t end = std::min(text.size(), i + kAsciiBlock); i < end;) {
      Piece piece = NextPiece(text, i);
      if (!Settle(piece, lone)) return false;
      length += piece.kind == Piece::kKeptByte ? 1 : EncodedLength(piece.value);
      i += piece.units;
    }
  }
  return true;
}

// The length of the valid UTF-8 sequence at the start of `bytes` and its
// character, or 0 when the first byte opens no valid sequence.
std::size_t ValidSequence(std::string_view bytes, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  // The bounds of the second byte; narrowed for some leads, so that overlong
  // forms, surrogates and values above U+10FFFF fail.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  return length;
}

}  // namespace

bool AppendUtf8(TextView text, LoneSurrogates lone, std::string& out) {
  std::size_t length = 0;
  if (!MeasureUtf8(text, lone, length)) return false;
  const std::size_t start = out.size();
  out.resize(start + length);
  char* next = out.data() + start;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t ascii = AsciiBlocks(text.substr(i));
    next = NarrowAscii(text.substr(i, ascii), next);
    i += ascii;
    for (const std::size_t end = std::min(text.size(), i + kAsciiBlock); i < end;) {
      Piece piece = NextPiece(text, i);
      Settle(piece, lone);
      if (piece.kind == Piece::kKeptByte) {
        *next++ = static_cast<char>(piece.value - 0xDC00);
      } else {
        next = PutCharacter(piece.value, next);
      }
      i += piece.units;
    }
  }
  return true;
}

void AppendDecodedUtf8(std::string_view bytes, Text& out) {
  out.reserve(out.size() + bytes.size());
  while (!bytes.empty()) {
    char32_t c = 0;
    std::size_t length = ValidSequence(bytes, c);
    if (length == 0) {
      out.push_back(static_cast<char16_t>(0xDC00 + static_cast<std::uint8_t>(bytes[0])));
      length = 1;
    } else if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    bytes.remove_prefix(length);
  }
}

}  // namespace platform::posix
