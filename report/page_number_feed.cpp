#include "report/page_number_feed.h"

#include <bit>

#include "report/unit_masks.h"

namespace braille {
namespace {

// The bytes of a line up to the one read that the reader needs: a longer
// line reads as its last kLineReach bytes do, for what it reads is at most
// ten bytes long, and a number alone on its line is one of at most ten.
constexpr std::size_t kLineReach = kMaskBlock;

template <typename Unit>
bool IsLineEnd(Unit unit) {
  return unit == Unit('\r') || unit == Unit('\n');
}

template <typename Unit>
bool IsBlankOrLineEnd(Unit unit) {
  return IsBlank(unit) || IsLineEnd(unit);
}

// A bit for each blank, CR and LF among the kMaskBlock units from `data` on.
template <typename Unit>
std::uint32_t BlanksAndLineEnds(const Unit* data) {
  return UnitsAmong<Unit, Unit(kBlank), Unit('\r'), Unit('\n')>(data);
}

// The first byte from `at` on that is no blank and no line end; there is one
// before `end`.
template <typename Unit>
std::size_t FirstShownFrom(std::basic_string_view<Unit> bytes, std::size_t at, std::size_t end) {
  for (; at + kMaskBlock <= end; at += kMaskBlock) {
    const std::uint32_t shown = ~BlanksAndLineEnds(bytes.data() + at) & 0xFFFFu;
    if (shown != 0) return at + static_cast<std::size_t>(std::countr_zero(shown));
  }
  while (IsBlankOrLineEnd(bytes[at])) ++at;
  return at;
}

// Where the line that holds `at` ends: at its line end, or at `end`, which
// is a form feed or the end of the bytes the blocks covered.
template <typename Unit>
std::size_t LineEndAfter(std::basic_string_view<Unit> bytes, std::size_t at, std::size_t end) {
  for (; at + kMaskBlock <= end; at += kMaskBlock) {
    const std::uint32_t ends = LineAndPageEnds(bytes.data() + at);
    if (ends != 0) return at + static_cast<std::size_t>(std::countr_zero(ends));
  }
  while (at < end && !IsLineEnd(bytes[at])) ++at;
  return at;
}

// After the last line end among the bytes [from, to), which hold no form
// feed; `from` where they hold none.
template <typename Unit>
std::size_t AfterLastLineEnd(std::basic_string_view<Unit> bytes, std::size_t from, std::size_t to) {
  for (; to >= from + kMaskBlock; to -= kMaskBlock) {
    const std::uint32_t ends = LineAndPageEnds(bytes.data() + to - kMaskBlock);
    if (ends != 0) return to - kMaskBlock + static_cast<std::size_t>(32 - std::countl_zero(ends));
  }
  while (to > from && !IsLineEnd(bytes[to - 1])) --to;
  return to;
}

}  // namespace

template <typename Unit>
void PageNumberFeedOf<Unit>::StartPiece(Units bytes, std::size_t page_end,
                                        PageNumberReader& reader) {
  if (!continued_) return;
  const std::size_t end = LineEndAfter(bytes, 0, page_end);
  if (end == page_end) return;
  reader.Add(bytes.substr(0, end));
  reader.EndLine();
  continued_ = false;
  region_ = end + 1;
}

template <typename Unit>
void PageNumberFeedOf<Unit>::EndPage(Units bytes, std::size_t at, PageNumberReader& reader) {
  if (continued_) {
    reader.Add(bytes.substr(0, at));  // the reader ends it with the page
  } else {
    ReadLines(bytes, at, reader);
  }
  continued_ = false;
  region_ = at + 1;
}

template <typename Unit>
void PageNumberFeedOf<Unit>::EndBlocks(Units bytes, std::size_t at, PageNumberReader& reader) {
  if (continued_) {
    reader.Add(bytes.substr(0, at));
  } else {
    // The lines that ended, and the one left open, whose beginning the
    // reader holds until the next bytes end it.
    const std::size_t open_line = AfterLastLineEnd(bytes, region_, at);
    ReadLines(bytes, open_line, reader);
    reader.Add(bytes.substr(open_line, at - open_line));
  }
  continued_ = true;
  region_ = 0;
}

template <typename Unit>
void PageNumberFeedOf<Unit>::ReadLines(Units bytes, std::size_t end,
                                       PageNumberReader& reader) const {
  std::size_t last = end;  // after the last byte that is no blank
  while (last > region_ && IsBlankOrLineEnd(bytes[last - 1])) --last;
  if (last == region_) return;  // blank lines alone
  if (!reader.TopRead()) {
    const std::size_t first = FirstShownFrom(bytes, region_, last);
    const std::size_t top_end = LineEndAfter(bytes, first, end);
    ReadLine(bytes, first, top_end, reader);
    // A page of one line: the reader holds its last line already.
    if (top_end >= last) return;
  }
  // The blanks after the last byte that is no blank change nothing.
  ReadLine(bytes, last - 1, last, reader);
}

template <typename Unit>
void PageNumberFeedOf<Unit>::ReadLine(Units bytes, std::size_t at, std::size_t end,
                                      PageNumberReader& reader) const {
  std::size_t start = at + 1;
  if (start - region_ >= kLineReach) {
    // The last line end among the kLineReach bytes up to `at`, which hold no
    // form feed, or none.
    start -= kLineReach;
    const std::uint32_t ends = LineAndPageEnds(bytes.data() + start);
    if (ends != 0) start += static_cast<std::size_t>(32 - std::countl_zero(ends));
  } else {
    while (start > region_ && !IsLineEnd(bytes[start - 1])) --start;
  }
  reader.Add(bytes.substr(start, end - start));
  reader.EndLine();
}

template class PageNumberFeedOf<char>;
template class PageNumberFeedOf<char16_t>;

}  // namespace braille
