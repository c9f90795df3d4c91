// Runs of ASCII, the bulk of every Braille file: bytes below 0x80 and code
// units below U+0080 stand for themselves in every encoding the program reads
// or writes. The scan goes by blocks of 32 without an early exit inside a
// block, a loop that g++ and clang turn into vector code (a block of 16 is
// unrolled into scalar code instead).
#pragma once

#include <cstddef>
#include <type_traits>

namespace codec {

inline constexpr std::size_t kAsciiBlock = 32;

// The number of units (bytes or UTF-16 code units) from `units` on, at most
// `size`, before the first that is not ASCII.
template <typename Unit>
std::size_t AsciiRun(const Unit* units, std::size_t size) {
  using Value = std::make_unsigned_t<Unit>;
  const auto* const data = reinterpret_cast<const Value*>(units);
  std::size_t run = 0;
  for (; run + kAsciiBlock <= size; run += kAsciiBlock) {
    Value seen = 0;
    for (std::size_t i = 0; i < kAsciiBlock; ++i) seen |= data[run + i];
    if (seen >= 0x80) break;
  }
  while (run < size && data[run] < 0x80) ++run;
  return run;
}

}  // namespace codec
