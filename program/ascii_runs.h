// Fast scans for runs of ASCII, the bulk of every Braille file: bytes below
// 0x80 and code units below U+0080 stand for themselves in every encoding the
// program reads or writes. Like the scans of text_scans.h they go by blocks
// without an early exit inside a block, which compilers turn into vector code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr std::size_t kAsciiScanBlock = 32;

// The number of units (bytes or UTF-16 code units) from `units` on, at most
// `size`, before the first that is not ASCII.
template <typename Unit>
std::size_t AsciiRun(const Unit* units, std::size_t size) {
  using Value = std::make_unsigned_t<Unit>;
  const auto* const data = reinterpret_cast<const Value*>(units);
  std::size_t run = 0;
  for (; run + kAsciiScanBlock <= size; run += kAsciiScanBlock) {
    Value seen = 0;
    for (std::size_t i = 0; i < kAsciiScanBlock; ++i) seen |= data[run + i];
    if (seen >= 0x80) break;
  }
  while (run < size && data[run] < 0x80) ++run;
  return run;
}
