// Internal to platform/win32/: where a piece of bytes of a code page may be
// cut without splitting a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::win32 {

// The length of the longest front part of `bytes` that ends at the end of a
// character, for bytes that start at the start of one. Only a character
// that the piece opens but does not complete is left out: the last lead
// byte of a double-byte code page, or an unfinished UTF-8 sequence. Every
// other code page gives the whole length.
std::size_t WholeCharactersLength(std::uint32_t code_page, std::string_view bytes);

}  // namespace platform::win32
