// Surrogates: how UTF-16 holds the characters above U+FFFF, as a pair of a
// high and a low surrogate code unit.
#pragma once

#include <string>

namespace codec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The character of a high and a low surrogate.
constexpr char32_t CombineSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

// Appends `character` to UTF-16 text: one code unit, or a surrogate pair.
inline void AppendUtf16(char32_t character, std::u16string& text) {
  if (character < 0x10000) {
    text.push_back(static_cast<char16_t>(character));
    return;
  }
  const char32_t above = character - 0x10000;
  text.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
  text.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
}

}  // namespace codec
