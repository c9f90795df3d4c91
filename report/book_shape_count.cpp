#include "report/book_shape_count.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "codec/unicode.h"

namespace braille {

void BookShapeCount::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  Add(bytes, found);
}

void BookShapeCount::AddText(platform::TextView text, const PageAndLineEnds& found) {
  Add(text, found);
}

template <typename Unit>
void BookShapeCount::Add(std::basic_string_view<Unit> units, const PageAndLineEnds& found) {
  // Where every CR of the piece is one of a CR LF, or it has none, its LFs
  // are its line ends, which the load counted: the units are looked at again
  // only for lone CRs and for halves of surrogate pairs.
  const bool counted = found.line_feeds_counted && (found.crlf_paired || !found.holds_cr) &&
                       !found.holds_surrogate && !after_high_;
  std::size_t from = 0;
  std::size_t line_feeds_before = 0;
  for (std::size_t k = 0; k < found.form_feeds.size(); ++k) {
    const std::size_t form_feed = found.form_feeds[k];
    const std::basic_string_view<Unit> page = units.substr(from, form_feed - from);
    if (counted) {
      const std::size_t line_feeds = found.line_feeds_before_form_feeds[k];
      AddLines(page, line_feeds - line_feeds_before);
      line_feeds_before = line_feeds;
    } else {
      LookAtLines(page);
    }
    EndPage();
    from = form_feed + 1;
  }
  if (counted) {
    AddLines(units.substr(from), found.line_feeds - line_feeds_before);
  } else {
    LookAtLines(units.substr(from));
  }
}

namespace {

// What one look at a page's units finds.
struct UnitsFound {
  // The line ends but for a CR at the end, which the unit after it decides:
  // each LF, and each CR that no LF follows.
  std::uint64_t line_ends = 0;
  bool surrogates = false;  // halves of surrogate pairs, of code units
};

// The units FindInUnits looks at in one block: a line end at most a unit, so
// a byte holds the count of a block.
constexpr std::size_t kCountBlock = 128;

// Looks at `data[0, size)` in blocks of kCountBlock units whose findings are
// gathered in values as wide as a unit, without an early exit (as
// text_scans.h does), a loop that the compiler turns into vector code.
template <typename Unit>
UnitsFound FindInUnits(const Unit* data, std::size_t size) {
  using Finding = std::conditional_t<sizeof(Unit) == 1, std::uint8_t, std::uint16_t>;
  const auto line_end_at = [data](std::size_t at) {
    return Finding(Finding(data[at] == Unit('\n')) +
                   Finding((data[at] == Unit('\r')) & (data[at + 1] != Unit('\n'))));
  };
  const auto surrogate_at = [=](std::size_t at) {
    if constexpr (sizeof(Unit) == 2) return Finding((data[at] & 0xF800) == 0xD800);
    return Finding(0);
  };
  UnitsFound found;
  std::size_t at = 0;
  // Each step looks at a unit and the one after it, so the blocks end one
  // unit before the units do.
  for (; at + kCountBlock < size; at += kCountBlock) {
    Finding line_ends = 0;
    Finding surrogates = 0;
    for (std::size_t i = 0; i < kCountBlock; ++i) {
      line_ends += line_end_at(at + i);
      surrogates |= surrogate_at(at + i);
    }
    found.line_ends += line_ends;
    found.surrogates |= surrogates != 0;
  }
  for (; at + 1 < size; ++at) {
    found.line_ends += line_end_at(at);
    found.surrogates |= surrogate_at(at) != 0;
  }
  if (size > 0) {
    found.line_ends += data[size - 1] == Unit('\n');
    found.surrogates |= surrogate_at(size - 1) != 0;
  }
  return found;
}

}  // namespace

template <typename Unit>
void BookShapeCount::LookAtLines(std::basic_string_view<Unit> units) {
  if (units.empty()) return;
  const UnitsFound found = FindInUnits(units.data(), units.size());
  if constexpr (sizeof(Unit) == 2) {
    if (found.surrogates || after_high_) FindUnpaired(units);
  }
  AddLines(units, found.line_ends);
}

template <typename Unit>
void BookShapeCount::AddLines(std::basic_string_view<Unit> units, std::uint64_t line_ends) {
  if (units.empty()) return;
  // A CR at the end of the units before is a line end of its own unless an
  // LF follows.
  if (after_cr_ && units.front() != Unit('\n')) ++line_ends_;
  line_ends_ += line_ends;
  // Characters follow the page's last line end where the last unit is none:
  // an LF that completes a CR LF of the units before is one too.
  const Unit last = units.back();
  after_cr_ = last == Unit('\r');
  characters_after_end_ = last != Unit('\r') && last != Unit('\n');
}

void BookShapeCount::FindUnpaired(platform::TextView units) {
  // The line of each unit, counted from the page's line ends so far, a CR
  // at the end of the units before included.
  std::uint64_t line = line_ends_ + (after_cr_ ? 2 : 1);
  bool after_cr = after_cr_;
  for (const char16_t unit : units) {
    const bool low = codec::IsLowSurrogate(unit);
    if (low != after_high_) TakeUnpaired(line);
    after_high_ = codec::IsHighSurrogate(unit);
    if (unit == u'\r' || (unit == u'\n' && !after_cr)) ++line;
    after_cr = unit == u'\r';
  }
}

void BookShapeCount::TakeUnpaired(std::uint64_t line) {
  if (!unpaired_) unpaired_ = UnpairedSurrogates{form_feeds_ + 1, line, 0};
  ++unpaired_->count;
}

void BookShapeCount::EndPage() {
  if (after_cr_) ++line_ends_;  // a CR before the form feed, or at the end
  // A high surrogate before the form feed, or at the end of the text.
  if (after_high_) TakeUnpaired(line_ends_ + (characters_after_end_ ? 1 : 0));
  after_high_ = false;
  page_lengths_.Add(line_ends_ + (characters_after_end_ ? 1 : 0));
  line_ends_ = 0;
  characters_after_end_ = false;
  after_cr_ = false;
  ++form_feeds_;
}

BookShape BookShapeCount::Finish(const BookLayout& layout) {
  const std::uint64_t form_feeds = form_feeds_;
  // The rest after the last form feed, where the load found it to be a page.
  if (layout.pages > form_feeds) EndPage();
  BookShape shape;
  shape.pages = layout.pages;
  shape.holds_form_feed = form_feeds > 0;
  shape.last_page_unended = form_feeds > 0 && layout.pages > form_feeds;
  shape.long_pages = page_lengths_.Finish();
  shape.unpaired_surrogates = unpaired_;
  return shape;
}

}  // namespace braille
