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
  // Whether the scan counted the LFs and looked for CRs and halves of
  // surrogate pairs: without, the three findings below are not known.
  bool line_feeds_counted = false;
  // The piece holds a CR.
  bool holds_cr = false;
  // The piece holds a half of a surrogate pair (of code units only).
  bool holds_surrogate = false;
  // Where the scan looked (BeyondAscii::kLooked): the piece holds a byte
  // beyond ASCII (of bytes only). The load of a book without a mark learns
  // so where its first character beyond ASCII stands (unicode_braille.h)
  // without a pass of its own.
  bool holds_beyond_ascii = false;
  // The LFs of the piece, and those before each of its form feeds.
  std::size_t line_feeds = 0;
  std::vector<std::size_t> line_feeds_before_form_feeds;
};

// The units the load's scan looks at in one block: a unit's findings are
// gathered in values as wide as a unit, so a byte holds a block's counts.
inline constexpr std::size_t kPageScanBlock = 128;
static_assert(kPageScanBlock % kScanBlock == 0, "a block is looked at again in whole parts");

// What the load's scan learns of a piece beside its form feeds and the
// pairing of its line ends: its LFs, CRs and halves of surrogate pairs, or
// nothing more, for a load that only counts pages.
enum class LineFeedCount : bool { kSkipped, kCounted };

// Whether the load's scan of bytes looks for a byte beyond ASCII too, for a
// book without a mark that is ASCII so far.
enum class BeyondAscii : bool { kSkipped, kLooked };

// Finds the form feeds, the pairing of line ends, (with kCounted) the LFs
// and (with kLooked, of bytes) whether a byte is beyond ASCII of `text` in
// one pass, in blocks of kPageScanBlock units whose findings are gathered in
// values as wide as a unit without an early exit (as text_scans.h does). A
// book has a form feed about every thousand units: only the few blocks that
// hold one are looked at again, in parts of kScanBlock units, and only the
// parts that hold one unit by unit.
template <LineFeedCount kCount, BeyondAscii kBeyond = BeyondAscii::kSkipped, typename Unit>
void ScanPageAndLineEnds(std::basic_string_view<Unit> text, PageAndLineEnds& found) {
  constexpr bool kCounted = kCount == LineFeedCount::kCounted;
  constexpr bool kLooked = kBeyond == BeyondAscii::kLooked && sizeof(Unit) == 1;
  found.form_feeds.clear();
  found.line_feeds_before_form_feeds.clear();
  const Unit* const data = text.data();
  const std::size_t size = text.size();
  using Finding = std::conditional_t<sizeof(Unit) == 1, std::uint8_t, std::uint16_t>;
  // The marks of a block, gathered in one value.
  constexpr Finding kUnpaired = 1;
  constexpr Finding kCr = 2;
  constexpr Finding kSurrogate = 4;
  // A byte's own top bit, beyond ASCII.
  constexpr Finding kBeyondAscii = 0x80;
  const auto marks_at = [data](std::size_t at) {
    const bool cr = data[at] == Unit('\r');
    Finding beyond = 0;
    if constexpr (kLooked) beyond = Finding(data[at]) & kBeyondAscii;
    if constexpr (!kCounted) return Finding(Finding(cr != (data[at + 1] == Unit('\n'))) | beyond);
    Finding marks = Finding((cr != (data[at + 1] == Unit('\n'))) * kUnpaired + cr * kCr) | beyond;
    if constexpr (sizeof(Unit) == 2) {
      marks |= Finding(((data[at] & 0xF800) == 0xD800) * kSurrogate);
    }
    return marks;
  };
  Finding marks = 0;
  std::size_t line_feeds = 0;
  // The form feeds of `data[from, to)` with the LFs before each; the LFs of
  // the units up to `to` are counted.
  const auto take_form_feeds = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (data[i] == Unit('\f')) {
        found.form_feeds.push_back(i);
        if constexpr (kCounted) found.line_feeds_before_form_feeds.push_back(line_feeds);
      }
      line_feeds += data[i] == Unit('\n');
    }
  };
  // The parts of the block at `at` up to the last of its `form_feeds`.
  const auto take_block = [&](std::size_t at, Finding form_feeds) {
    for (std::size_t part = at; form_feeds != 0; part += kScanBlock) {
      Finding part_form_feeds = 0;
      Finding part_line_feeds = 0;
      for (std::size_t i = 0; i < kScanBlock; ++i) {
        part_form_feeds += Finding(data[part + i] == Unit('\f'));
        if constexpr (kCounted) part_line_feeds += Finding(data[part + i] == Unit('\n'));
      }
      if (part_form_feeds == 0) {
        line_feeds += part_line_feeds;
      } else {
        take_form_feeds(part, part + kScanBlock);
        form_feeds = Finding(form_feeds - part_form_feeds);
      }
    }
  };
  std::size_t at = 0;
  // Each step compares a unit and the one after it, so the blocks end one
  // unit before the text does.
  for (; at + kPageScanBlock < size; at += kPageScanBlock) {
    Finding form_feeds = 0;
    Finding block_line_feeds = 0;
    Finding block_marks = 0;
    for (std::size_t i = 0; i < kPageScanBlock; ++i) {
      form_feeds += Finding(data[at + i] == Unit('\f'));
      if constexpr (kCounted) block_line_feeds += Finding(data[at + i] == Unit('\n'));
      block_marks |= marks_at(at + i);
    }
    marks |= block_marks;
    if (form_feeds == 0) {
      line_feeds += block_line_feeds;
    } else {
      // The LFs after the block's last form feed are counted here too.
      const std::size_t line_feeds_after = line_feeds + block_line_feeds;
      take_block(at, form_feeds);
      line_feeds = line_feeds_after;
    }
  }
  for (std::size_t i = at; i + 1 < size; ++i) marks |= marks_at(i);
  if constexpr (kLooked) {
    if (at < size) marks |= Finding(data[size - 1]) & kBeyondAscii;
  }
  if (at < size) {
    if (data[size - 1] == Unit('\r')) marks |= kCr;
    if constexpr (sizeof(Unit) == 2) {
      if ((data[size - 1] & 0xF800) == 0xD800) marks |= kSurrogate;
    }
    take_form_feeds(at, size);
  }
  found.crlf_paired = (marks & kUnpaired) == 0;
  found.line_feeds_counted = kCounted;
  found.holds_cr = kCounted && (marks & kCr) != 0;
  found.holds_surrogate = kCounted && (marks & kSurrogate) != 0;
  found.holds_beyond_ascii = kLooked && (marks & kBeyondAscii) != 0;
  found.line_feeds = kCounted ? line_feeds : 0;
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
