// The page rule: a page ends just after a form feed, and the text after the
// last form feed is one more page unless it is empty or one bare line end
// (CR, LF or CR LF); a text without a form feed is one page unless it is
// empty.
//
// Here too is the one finder of form feeds: the load's scan, which finds
// them with the line ends in one pass and hands their positions on to the
// pages' fingerprint and, where every byte is a character, to the report;
// and the search in a file's bytes of the save's window and of the
// fingerprint of decoded text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "book/byte_order_mark.h"
#include "book/text_scans.h"

namespace braille {

template <typename Unit>
constexpr bool IsBareLineEnd(std::basic_string_view<Unit> text) {
  if (text.size() == 2) return text[0] == Unit('\r') && text[1] == Unit('\n');
  return text.size() == 1 && (text[0] == Unit('\r') || text[0] == Unit('\n'));
}

// Whether `rest`, the text after the last form feed (the whole text where
// `after_form_feed` is false), is a page.
template <typename Unit>
constexpr bool RestIsPage(std::basic_string_view<Unit> rest, bool after_form_feed) {
  return !rest.empty() && !(after_form_feed && IsBareLineEnd(rest));
}

// The form feeds of a piece of text, whether its CRs and LFs pair up, and
// its LFs: where every CR is one of a CR LF, or there is none, its LFs are
// its line ends.
struct PageAndLineEnds {
  // The positions of the form feeds, in order.
  std::vector<std::size_t> form_feeds;
  // Within the piece every CR is followed by an LF and every LF follows a
  // CR. What stands before the piece and after it is not looked at: it may
  // begin with an LF and end with a CR.
  bool crlf_paired = true;
  // The piece holds a CR.
  bool holds_cr = false;
  // The piece holds a half of a surrogate pair (of code units only).
  bool holds_surrogate = false;
  // The LFs of the piece, and those before each of its form feeds.
  std::size_t line_feeds = 0;
  std::vector<std::size_t> line_feeds_before_form_feeds;
};

// Finds the form feeds, the pairing of line ends and the LFs of `text` in
// one pass, in blocks of kScanBlock units whose findings are gathered in
// values as wide as a unit (text_scans.h). A book has a form feed about
// every thousand units: only the few blocks that hold one are looked at unit
// by unit.
template <typename Unit>
void ScanPageAndLineEnds(std::basic_string_view<Unit> text, PageAndLineEnds& found) {
  found.form_feeds.clear();
  found.line_feeds_before_form_feeds.clear();
  const Unit* const data = text.data();
  const std::size_t size = text.size();
  using Finding = std::conditional_t<sizeof(Unit) == 1, std::uint8_t, std::uint16_t>;
  const auto surrogate_at = [data](std::size_t at) {
    if constexpr (sizeof(Unit) == 2) return Finding((data[at] & 0xF800) == 0xD800);
    return Finding(0);
  };
  bool paired = true;
  bool holds_cr = false;
  bool holds_surrogate = false;
  std::size_t line_feeds = 0;
  // The form feeds from `from` up to the last of `count`, each with the LFs
  // before it.
  const auto take_form_feeds = [&](std::size_t from, Finding count) {
    for (std::size_t i = from, line_feeds_before = line_feeds; count != 0; ++i) {
      if (data[i] == Unit('\f')) {
        found.form_feeds.push_back(i);
        found.line_feeds_before_form_feeds.push_back(line_feeds_before);
        --count;
      }
      line_feeds_before += data[i] == Unit('\n');
    }
  };
  std::size_t at = 0;
  // Each step compares a unit and the one after it, so the blocks end one
  // unit before the text does.
  for (; at + kScanBlock < size; at += kScanBlock) {
    Finding form_feeds = 0;
    Finding unpaired = 0;
    Finding crs = 0;
    Finding surrogates = 0;
    Finding block_line_feeds = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) {
      form_feeds += Finding(data[at + i] == Unit('\f'));
      unpaired |= Finding((data[at + i] == Unit('\r')) != (data[at + i + 1] == Unit('\n')));
      crs |= Finding(data[at + i] == Unit('\r'));
      surrogates |= surrogate_at(at + i);
      block_line_feeds += Finding(data[at + i] == Unit('\n'));
    }
    if (unpaired != 0) paired = false;
    if (crs != 0) holds_cr = true;
    if (surrogates != 0) holds_surrogate = true;
    if (form_feeds != 0) take_form_feeds(at, form_feeds);
    line_feeds += block_line_feeds;
  }
  for (; at < size; ++at) {
    if (data[at] == Unit('\f')) take_form_feeds(at, 1);
    if (at + 1 < size && (data[at] == Unit('\r')) != (data[at + 1] == Unit('\n'))) paired = false;
    holds_cr = holds_cr || data[at] == Unit('\r');
    holds_surrogate = holds_surrogate || surrogate_at(at) != 0;
    line_feeds += data[at] == Unit('\n');
  }
  found.crlf_paired = paired;
  found.holds_cr = holds_cr;
  found.holds_surrogate = holds_surrogate;
  found.line_feeds = line_feeds;
}

// The position of the first form feed in the bytes of a text in `encoding`:
// in UTF-16 a whole code unit at an even offset (`bytes` begins with a
// whole unit); or npos. The byte 0C is a form feed in every other encoding:
// no ANSI code page uses it inside a character.
inline std::size_t FindFormFeed(std::string_view bytes, TextEncoding encoding) {
  // UTF-16: the byte 0C must be the low byte of a whole unit whose high byte
  // is 00; U+010C or U+0C00 hold it too.
  const bool utf16 = UnitSize(encoding) == 2;
  const std::size_t low = encoding == TextEncoding::kUtf16BigEndian ? 1 : 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const void* const found = std::memchr(bytes.data() + at, '\f', bytes.size() - at);
    if (found == nullptr) break;
    const auto position = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    if (!utf16) return position;
    const std::size_t unit = position - position % 2;
    if (position % 2 == low && unit + 1 < bytes.size() && bytes[unit + 1 - low] == '\0') {
      return unit;
    }
    at = position + 1;
  }
  return std::string_view::npos;
}

}  // namespace braille
