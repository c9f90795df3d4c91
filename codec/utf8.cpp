#include "codec/utf8.h"

#include <algorithm>
#include <cstdint>

#include "codec/ascii.h"
#include "codec/unicode.h"

namespace codec {
namespace {

constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

// What the first byte of a sequence tells: its length, the bits it carries
// and the range of the second byte, which rules out overlong forms (E0, F0),
// surrogates (ED) and code points above U+10FFFF (F4). Length 0: no first byte.
struct LeadByte {
  std::size_t length = 0;
  char32_t bits = 0;
  std::uint8_t second_low = 0x80;
  std::uint8_t second_high = 0xBF;
};

LeadByte ReadLeadByte(std::uint8_t byte) {
  if (byte < 0x80) return {1, byte};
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

// One sequence at the start of some bytes.
struct Sequence {
  enum Kind { kValid, kInvalid, kIncomplete } kind = kInvalid;
  std::size_t length = 0;  // of a valid sequence
  char32_t character = 0;  // of a valid sequence
};

// Reads the sequence at the start of `bytes` (not empty). The continuation
// bytes that are there are checked also of a sequence that the bytes do not
// complete, so that a broken one is invalid at once.
Sequence ReadSequence(std::string_view bytes) {
  const LeadByte lead = ReadLeadByte(static_cast<std::uint8_t>(bytes[0]));
  if (lead.length == 0) return {};
  const std::size_t present = std::min(lead.length, bytes.size());
  char32_t character = lead.bits;
  for (std::size_t i = 1; i < present; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    const std::uint8_t low = i == 1 ? lead.second_low : 0x80;
    const std::uint8_t high = i == 1 ? lead.second_high : 0xBF;
    if (byte < low || byte > high) return {};
    character = (character << 6) | (byte & 0x3Fu);
  }
  if (present < lead.length) return {Sequence::kIncomplete};
  return {Sequence::kValid, lead.length, character};
}

char16_t* PutUnits(char32_t character, char16_t* out) {
  if (character < 0x10000) {
    *out++ = static_cast<char16_t>(character);
  } else {
    character -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (character >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (character & 0x3FF));
  }
  return out;
}

bool IsKeptByte(char16_t unit) { return unit >= kFirstKeptByte && unit <= kLastKeptByte; }

// One step through a text: a character, a kept byte, or a lone surrogate.
struct Piece {
  enum Kind { kCharacter, kKeptByte, kLoneSurrogate } kind;
  char32_t value;     // the character, or the lone code unit
  std::size_t units;  // code units taken, 1 or 2
};

Piece NextPiece(std::u16string_view text, std::size_t i) {
  const char16_t unit = text[i];
  if (!IsSurrogate(unit)) return {Piece::kCharacter, unit, 1};
  if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    return {Piece::kCharacter, CombineSurrogates(unit, text[i + 1]), 2};
  }
  return {IsKeptByte(unit) ? Piece::kKeptByte : Piece::kLoneSurrogate, unit, 1};
}

// Settles what a piece becomes under the rule for lone surrogates: false when
// it refuses the text, else `piece` holds a character or a kept byte.
bool Settle(Piece& piece, LoneSurrogates lone) {
  if (piece.kind == Piece::kCharacter) return true;
  const bool keeps_bytes =
      lone == LoneSurrogates::kBytesOrRefuse || lone == LoneSurrogates::kBytesOrReplace;
  if (piece.kind == Piece::kKeptByte && keeps_bytes) return true;
  if (lone == LoneSurrogates::kRefuse || lone == LoneSurrogates::kBytesOrRefuse) return false;
  piece = {Piece::kCharacter, kReplacementCharacter, piece.units};
  return true;
}

char* PutBytes(char32_t character, char* out) {
  if (character < 0x80) {
    *out++ = static_cast<char>(character);
  } else if (character < 0x800) {
    *out++ = static_cast<char>(0xC0 | (character >> 6));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (character >> 12));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (character >> 18));
    *out++ = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  }
  return out;
}

}  // namespace

Utf8Decoded DecodeUtf8(std::string_view bytes, std::u16string& out) {
  // A byte gives at most one code unit: write in place, then cut to size.
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* const first = out.data() + start;
  char16_t* next = first;

  Utf8Decoded result;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t run = AsciiRun(bytes.data() + at, bytes.size() - at);
    for (std::size_t i = 0; i < run; ++i) *next++ = static_cast<char16_t>(bytes[at + i]);
    at += run;
    if (at == bytes.size()) break;

    const Sequence sequence = ReadSequence(bytes.substr(at));
    if (sequence.kind == Sequence::kInvalid) {
      result.valid = false;
      break;
    }
    if (sequence.kind == Sequence::kIncomplete) break;  // waits for the rest
    next = PutUnits(sequence.character, next);
    at += sequence.length;
  }
  out.resize(start + static_cast<std::size_t>(next - first));
  result.size = at;
  return result;
}

void DecodeUtf8KeepingBytes(std::string_view bytes, std::u16string& out) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* const first = out.data() + start;
  char16_t* next = first;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Sequence sequence = ReadSequence(bytes.substr(at));
    if (sequence.kind == Sequence::kValid) {
      next = PutUnits(sequence.character, next);
      at += sequence.length;
    } else {
      *next++ = static_cast<char16_t>(0xDC00 + static_cast<std::uint8_t>(bytes[at]));
      ++at;
    }
  }
  out.resize(start + static_cast<std::size_t>(next - first));
}

bool AppendUtf8(std::u16string_view text, LoneSurrogates lone, std::string& out) {
  // Three bytes a code unit at most (a pair of two units takes four).
  const std::size_t start = out.size();
  out.resize(start + 3 * text.size());
  char* const first = out.data() + start;
  char* next = first;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t run = AsciiRun(text.data() + i, text.size() - i);
    for (std::size_t k = 0; k < run; ++k) *next++ = static_cast<char>(text[i + k]);
    i += run;
    if (i == text.size()) break;
    Piece piece = NextPiece(text, i);
    if (!Settle(piece, lone)) return false;
    if (piece.kind == Piece::kKeptByte) {
      *next++ = static_cast<char>(piece.value - 0xDC00);
    } else {
      next = PutBytes(piece.value, next);
    }
    i += piece.units;
  }
  out.resize(start + static_cast<std::size_t>(next - first));
  return true;
}

}  // namespace codec
