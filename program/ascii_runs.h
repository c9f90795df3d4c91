// Fast scans for runs of ASCII, the bulk of every Braille file: bytes below
// 0x80 and code units below U+0080 stand for themselves in every encoding the
// program reads or writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The number of bytes from `bytes` on, at most `size`, before the first that
// is not ASCII.
inline std::size_t AsciiByteRun(const char* bytes, std::size_t size) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t run = 0;
  for (; run + 8 <= size; run += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + run, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (run < size && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
  return run;
}

// The number of code units from `units` on, at most `size`, before the first
// that is not ASCII.
inline std::size_t AsciiUnitRun(const char16_t* units, std::size_t size) {
  constexpr std::uint64_t kHighBits = 0xFF80FF80FF80FF80u;
  std::size_t run = 0;
  for (; run + 4 <= size; run += 4) {
    std::uint64_t word;
    std::memcpy(&word, units + run, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (run < size && units[run] < 0x80) ++run;
  return run;
}
