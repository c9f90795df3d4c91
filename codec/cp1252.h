// Windows-1252, the code page of West European Windows systems and the ANSI
// code page of the POSIX build.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte
// decodes and every decoded text encodes back to the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace codec {

inline constexpr std::uint32_t kCodePage1252 = 1252;

// Appends the text of `bytes` to `out`, one code unit for each byte.
void Decode1252(std::string_view bytes, std::u16string& out);

// Appends the bytes of `text` to `out`; false when a character has no byte of
// its own (`out` is then unspecified).
bool Encode1252Exact(std::u16string_view text, std::string& out);

// The bytes of `text`, with "?" for every character that has no byte.
std::string Encode1252ForDisplay(std::u16string_view text);

}  // namespace codec
