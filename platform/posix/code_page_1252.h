// Windows-1252, the ANSI code page of the POSIX build.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte
// decodes and every decoded text encodes back to the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::posix {

inline constexpr std::uint32_t kCodePage1252 = 1252;

// Appends the text of `bytes` to `out`, one code unit for each byte.
void AppendDecoded1252(std::string_view bytes, Text& out);

// Appends the bytes of `text` to `out`; false when a character has no byte of
// its own (`out` is then unspecified).
bool Append1252Exact(TextView text, std::string& out);

// The bytes of `text`, with "?" for every character that has no byte.
std::string Encode1252ForDisplay(TextView text);

}  // namespace platform::posix
