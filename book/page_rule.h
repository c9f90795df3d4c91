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

// The form feeds of a piece of text and whether its CRs and LFs pair up.
struct PageAndLineEnds {
  // The positions of the form feeds, in order.
  std::vector<std::size_t> form_feeds;
  // Within the piece every CR is followed by an LF and every LF follows a
  // CR. What stands before the piece and after it is not looked at: it may
  // begin with an LF and end with a CR.
  bool crlf_paired = true;
};

// Finds the form feeds and the pairing of line ends of `text` in one pass,
// in blocks of kScanBlock units whose findings are gathered in values as
// wide as a unit (text_scans.h). A book has a form feed about every thousand
// units: only the few blocks that hold one are looked at unit by unit.
template <typename Unit>
void ScanPageAndLineEnds(std::basic_string_view<Unit> text, PageAndLineEnds& found) {
  found.form_feeds.clear();
  const Unit* const data = text.data();
  const std::size_t size = text.size();
  using Finding = std::conditional_t<sizeof(Unit) == 1, std::uint8_t, std::uint16_t>;
  bool paired = true;
  std::size_t at = 0;
  // Each step compares a unit and the one after it, so the blocks end one
  // unit before the text does.
  for (; at + kScanBlock < size; at += kScanBlock) {
    Finding form_feeds = 0;
    Finding unpaired = 0;
    for (std::size_t i = 0; i < kScanBlock; ++i) {
      form_feeds += Finding(data[at + i] == Unit('\f'));
      unpaired |= Finding((data[at + i] == Unit('\r')) != (data[at + i + 1] == Unit('\n')));
    }
    if (unpaired != 0) paired = false;
    // Up to the last of the block's form feeds.
    for (std::size_t i = at; form_feeds != 0; ++i) {
      if (data[i] == Unit('\f')) {
        found.form_feeds.push_back(i);
        --form_feeds;
      }
    }
  }
  for (; at < size; ++at) {
    if (data[at] == Unit('\f')) found.form_feeds.push_back(at);
    if (at + 1 < size && (data[at] == Unit('\r')) != (data[at + 1] == Unit('\n'))) paired = false;
  }
  found.crlf_paired = paired;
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
