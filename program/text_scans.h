// Scans over long texts. Each goes through the text in blocks, and inside a
// block it has no early exit and gathers its finding in a 16-bit value: a
// loop of that form is turned into vector code by both g++ and clang, and
// runs some ten times faster than one that stops at the first match. The
// load, the exchange and the save of a large file rest on these.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

inline constexpr std::size_t kScanBlock = 32;

// The position of the first `unit` in `text`, or TextView::npos.
inline std::size_t FindUnit(platform::TextView text, char16_t unit) {
  const char16_t* const data = text.data();
  std::size_t at = 0;
  for (; at + kScanBlock <= text.size(); at += kScanBlock) {
    std::uint16_t seen = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) seen |= std::uint16_t(data[at + i] == unit);
    if (seen != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (data[at] == unit) return at;
  }
  return platform::TextView::npos;
}

// The number of times `unit` stands in `text`.
inline std::size_t CountUnit(platform::TextView text, char16_t unit) {
  const char16_t* const data = text.data();
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + kScanBlock <= text.size(); at += kScanBlock) {
    std::uint16_t in_block = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) in_block += std::uint16_t(data[at + i] == unit);
    count += in_block;
  }
  for (; at < text.size(); ++at) count += data[at] == unit;
  return count;
}

// True when every CR in `text` is followed by an LF and every LF follows a
// CR, within the text: so it neither starts with an LF nor ends with a CR.
inline bool OnlyCrLfLineEnds(platform::TextView text) {
  if (text.empty()) return true;
  if (text.front() == u'\n' || text.back() == u'\r') return false;
  const char16_t* const data = text.data();
  // Each step compares a unit and the one after it.
  const std::size_t steps = text.size() - 1;
  std::size_t at = 0;
  for (; at + kScanBlock <= steps; at += kScanBlock) {
    std::uint16_t unpaired = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) {
      unpaired |= std::uint16_t((data[at + i] == u'\r') != (data[at + i + 1] == u'\n'));
    }
    if (unpaired != 0) return false;
  }
  for (; at < steps; ++at) {
    if ((data[at] == u'\r') != (data[at + 1] == u'\n')) return false;
  }
  return true;
}
