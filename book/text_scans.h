// Scans over the bytes or the code units of a book: a unit and line ends (the
// form feeds of the load are found in page_rule.h).
// Each goes through the text in blocks of 32, and inside a block it has no
// early exit and gathers its finding in a 16-bit value: a loop of that form is
// turned into vector code by g++ and clang, which one that stops at the first
// match is not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace braille {

inline constexpr std::size_t kScanBlock = 32;

// The position of the first `unit` in `text`, or npos.
template <typename Unit>
std::size_t FindUnit(std::basic_string_view<Unit> text, Unit unit) {
  const Unit* const data = text.data();
  std::size_t at = 0;
  for (; at + kScanBlock <= text.size(); at += kScanBlock) {
    std::uint16_t seen = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) seen |= std::uint16_t(data[at + i] == unit);
    if (seen != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (data[at] == unit) return at;
  }
  return std::basic_string_view<Unit>::npos;
}

// True when within `text` every CR is followed by an LF and every LF follows
// a CR. What stands before the text and after it is not looked at: the text
// may begin with an LF and end with a CR.
template <typename Unit>
bool CrLfPairedWithin(std::basic_string_view<Unit> text) {
  if (text.size() < 2) return true;
  const Unit* const data = text.data();
  // Each step compares a unit and the one after it.
  const std::size_t steps = text.size() - 1;
  std::size_t at = 0;
  for (; at + kScanBlock <= steps; at += kScanBlock) {
    std::uint16_t unpaired = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) {
      unpaired |= std::uint16_t((data[at + i] == Unit('\r')) != (data[at + i + 1] == Unit('\n')));
    }
    if (unpaired != 0) return false;
  }
  for (; at < steps; ++at) {
    if ((data[at] == Unit('\r')) != (data[at + 1] == Unit('\n'))) return false;
  }
  return true;
}

}  // namespace braille
