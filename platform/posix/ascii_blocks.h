// The fast lane of the encoders: text is mostly ASCII, and a run of it is
// found and narrowed in blocks by loops without early exits, which compilers
// turn into vector code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform::posix {

inline constexpr std::size_t kAsciiBlock = 32;

// The length of the ASCII run at the start of `text`, in whole blocks: it
// stops before the first block that holds another code unit.
inline std::size_t AsciiBlocks(TextView text) {
  // Blocks of 32 units gathered in a 16-bit integer: g++ unrolls a block of
  // 16 into scalar code instead.
  const char16_t* const units = text.data();
  std::size_t length = 0;
  while (text.size() - length >= kAsciiBlock) {
    std::uint16_t seen = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) seen |= units[length + i];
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
