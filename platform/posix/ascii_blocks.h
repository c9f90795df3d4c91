// The fast lane of the encoders: text is mostly ASCII, and a run of it is
// found and narrowed in blocks by loops without early exits, which compilers
// turn into vector code.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform::posix {

inline constexpr std::size_t kAsciiBlock = 16;

// The length of the ASCII run at the start of `text`, in whole blocks: it
// stops before the first block that holds another code unit.
inline std::size_t AsciiBlocks(TextView text) {
  std::size_t length = 0;
  while (text.size() - length >= kAsciiBlock) {
    char16_t seen = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) seen |= text[length + i];
    if (seen >= 0x80) break;
    length += kAsciiBlock;
  }
  return length;
}

// Writes the ASCII code units of `ascii` as bytes; returns the end of them.
inline char* NarrowAscii(TextView ascii, char* out) {
  for (std::size_t i = 0; i < ascii.size(); ++i) out[i] = static_cast<char>(ascii[i]);
  return out + ascii.size();
}

}  // namespace platform::posix
