// Scans over the bytes or the code units of a book: form feeds and line ends.
// Each goes through the text in blocks of 32, and inside a block it has no
// early exit and gathers its finding in a 16-bit value: a loop of that form is
// turned into vector code by g++ and clang, which one that stops at the first
// match is not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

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

// The form feeds of a text and whether its CRs and LFs pair up, in one pass.
struct FormFeedsAndLineEnds {
  std::size_t form_feeds = 0;
  // The position of the last form feed, or npos.
  std::size_t last_form_feed = std::string_view::npos;
  // As CrLfPairedWithin.
  bool crlf_paired = true;
};

template <typename Unit>
FormFeedsAndLineEnds ScanFormFeedsAndLineEnds(std::basic_string_view<Unit> text) {
  FormFeedsAndLineEnds found;
  const Unit* const data = text.data();
  std::size_t last_block_with_form_feed = text.size();
  std::size_t at = 0;
  // Each step compares a unit and the one after it, so the blocks end one
  // unit before the text does.
  // Findings as wide as a unit, so that a vector holds as many as it can.
  using Finding = std::conditional_t<sizeof(Unit) == 1, std::uint8_t, std::uint16_t>;
  for (; at + kScanBlock < text.size(); at += kScanBlock) {
    Finding form_feeds = 0;
    Finding unpaired = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) {
      form_feeds += Finding(data[at + i] == Unit('\f'));
      unpaired |= Finding((data[at + i] == Unit('\r')) != (data[at + i + 1] == Unit('\n')));
    }
    found.form_feeds += form_feeds;
    if (form_feeds != 0) last_block_with_form_feed = at;
    if (unpaired != 0) found.crlf_paired = false;
  }
  for (std::size_t i = at; i < text.size(); ++i) {
    if (data[i] == Unit('\f')) {
      ++found.form_feeds;
      found.last_form_feed = i;
    }
    if (i + 1 < text.size() && (data[i] == Unit('\r')) != (data[i + 1] == Unit('\n'))) {
      found.crlf_paired = false;
    }
  }
  if (found.last_form_feed == std::string_view::npos && last_block_with_form_feed < text.size()) {
    for (std::size_t i = last_block_with_form_feed + kScanBlock; i-- > last_block_with_form_feed;) {
      if (data[i] == Unit('\f')) {
        found.last_form_feed = i;
        break;
      }
    }
  }
  return found;
}

}  // namespace braille
