// Fast scans for runs of ASCII, the bulk of every Braille file: bytes below
// 0x80 and code units below U+0080 stand for themselves in every encoding the
// program reads or writes. Like the scans of text_scans.h they go by blocks
// without an early exit inside a block, which compilers turn into vector code.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kAsciiScanBlock = 32;

// The number of bytes from `bytes` on, at most `size`, before the first that
// is not ASCII.
inline std::size_t AsciiByteRun(const char* bytes, std::size_t size) {
  const auto* const data = reinterpret_cast<const std::uint8_t*>(bytes);
  std::size_t run = 0;
  for (; run + kAsciiScanBlock <= size; run += kAsciiScanBlock) {
    std::uint8_t seen = 0;
    for (std::size_t i = 0; i < kAsciiScanBlock; ++i) seen |= data[run + i];
    if (seen >= 0x80) break;
  }
  while (run < size && data[run] < 0x80) ++run;
  return run;
}

// The number of code units from `units` on, at most `size`, before the first
// that is not ASCII.
inline std::size_t AsciiUnitRun(const char16_t* units, std::size_t size) {
  std::size_t run = 0;
  for (; run + kAsciiScanBlock <= size; run += kAsciiScanBlock) {
    std::uint16_t seen = 0;
    for (std::size_t i = 0; i < kAsciiScanBlock; ++i) seen |= units[run + i];
    if (seen >= 0x80) break;
  }
  while (run < size && units[run] < 0x80) ++run;
  return run;
}
