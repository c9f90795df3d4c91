#include "report/book_report.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <type_traits>
#include <utility>

#include "codec/unicode.h"
#include "report/unit_masks.h"

namespace braille {
namespace {

// The form feeds among the kWideBlock bytes from `at` on, as a mask, from
// the positions the load found, in order from `form_feed` on, which moves
// past them.
std::uint64_t FormFeedBits(const std::size_t*& form_feed, const std::size_t* form_feeds_end,
                           std::size_t at) {
  std::uint64_t bits = 0;
  for (; form_feed != form_feeds_end && *form_feed < at + kWideBlock; ++form_feed) {
    bits |= std::uint64_t{1} << (*form_feed - at);
  }
  return bits;
}

}  // namespace

template <typename Unit>
void PageTally<Unit>::Add(std::basic_string_view<Unit> units,
                          [[maybe_unused]] const PageAndLineEnds& found) {
  if constexpr (sizeof(Unit) == 1) {
    if (characters_ == ByteCharacters::kEveryByte) {
      const std::size_t at = AddWideBlocks(units, found.form_feeds);
      if (numbers_) numbers_->feed.EndBlocks(units, at, numbers_->reader);
      AddEnds(units.substr(at));
      return;
    }
  }
  AddEnds(units);
}

template <typename Unit>
std::size_t PageTally<Unit>::AddWideBlocks(
    std::string_view bytes,
    const std::vector<std::size_t>& form_feeds) requires(sizeof(Unit) == 1) {
  const std::size_t* form_feed = form_feeds.data();
  const std::size_t* const form_feeds_end = form_feed + form_feeds.size();
  std::size_t at = 0;
  for (; at + kWideBlock <= bytes.size(); at += kWideBlock) {
    const char* const block = bytes.data() + at;
    ByteMasks masks{BitsOf<'\r'>(block), BitsOf<'\n'>(block),
                    FormFeedBits(form_feed, form_feeds_end, at), 0};
    // Blanks matter only until a page shows a character.
    if (page_blank_ || masks.form_feed != 0) masks.blank = BitsOf<kBlank>(block);
    // The bits before each form feed, and those after the last.
    const auto add = [&](std::uint64_t from, std::uint64_t width) {
      const ByteMasks part = PartOf(masks, from, width);
      AddBits(part, width);
      if (numbers_) numbers_->feed.Add(bytes, at + from, part.cr | part.lf, numbers_->reader);
    };
    std::uint64_t from = 0;
    for (std::uint64_t ends = masks.form_feed; ends != 0; ends &= ends - 1) {
      const auto page_end = static_cast<std::uint64_t>(std::countr_zero(ends));
      if (page_end > from) add(from, page_end - from);
      if (numbers_) numbers_->feed.EndPage(bytes, at + page_end, numbers_->reader);
      TakeLineEnd(Unit('\f'));
      from = page_end + 1;
    }
    if (from < kWideBlock) add(from, kWideBlock - from);
  }
  return at;
}

template <typename Unit>
void PageTally<Unit>::AddBits(const ByteMasks& masks, std::uint64_t width) {
  const std::uint64_t last_bit = std::uint64_t{1} << (width - 1);
  const std::uint64_t every_bit = last_bit | (last_bit - 1);
  // An LF right after a CR, of these bytes or of those before, completes a
  // CR LF; whether the last CR is alone, the bytes after tell.
  const std::uint64_t completing = masks.lf & ((masks.cr << 1) | (after_cr_ ? 1 : 0));
  const std::uint64_t lone_lf = masks.lf & ~completing;
  const std::uint64_t lone_cr = masks.cr & ~(masks.lf >> 1) & ~last_bit;
  const bool cr_before_alone = after_cr_ && (masks.lf & 1) == 0;
  if (completing != 0) line_end_kinds_ |= kCrLfLineEnd;
  if (lone_lf != 0) line_end_kinds_ |= kLfLineEnd;
  if (lone_cr != 0 || cr_before_alone) line_end_kinds_ |= kCrLineEnd;
  after_cr_ = (masks.cr & last_bit) != 0;
  const std::uint64_t ends = masks.cr | masks.lf;
  // Each CR ends a line, and each LF that does not complete a CR LF.
  if (format_ && ends != 0) CountFormatLines(ends, masks.cr | lone_lf);
  line_ends_ += CountBits(masks.cr | lone_lf);

  if (page_blank_ && (ends | masks.blank) != every_bit) page_blank_ = false;
  if (ends == 0) {
    line_length_ += width;
    return;
  }
  // The lines are the runs of bytes between the ends: the one the bytes
  // complete, those that lie within them, and the one they leave open.
  const auto first = static_cast<std::uint64_t>(std::countr_zero(ends));
  const auto last = static_cast<std::uint64_t>(63 - std::countl_zero(ends));
  longest_line_ = std::max(longest_line_, line_length_ + first);
  // Lines within the bytes are at most 62 bytes long. Whether one is longer
  // than the longest so far is asked of every block, which costs less than a
  // branch that the lengths of lines make hard to foresee.
  if (longest_line_ < 62) {
    const std::uint64_t between =
        ~ends & ((std::uint64_t{1} << last) - 1) & ~((std::uint64_t{2} << first) - 1);
    if (HasRunOfOnes(between, longest_line_ + 1)) longest_line_ = LongestRunOfOnes(between);
  }
  line_length_ = width - 1 - last;
}

template <typename Unit>
void PageTally<Unit>::CountFormatLines(std::uint64_t ends, std::uint64_t counted) {
  const std::uint64_t most = format_->characters();
  const auto first = static_cast<std::uint64_t>(std::countr_zero(ends));
  const auto last = static_cast<std::uint64_t>(63 - std::countl_zero(ends));
  // The lines that lie within the bytes have at most 62 characters: only
  // where the first line or one of those is too long, the lines are taken
  // one by one.
  const std::uint64_t between =
      ~ends & ((std::uint64_t{1} << last) - 1) & ~((std::uint64_t{2} << first) - 1);
  if (line_length_ + first <= most && (most >= 62 || !HasRunOfOnes(between, most + 1))) return;
  std::uint64_t line = line_ends_;
  std::uint64_t length = line_length_;
  std::uint64_t from = 0;  // the first byte after the last end
  for (std::uint64_t rest = ends; rest != 0; rest &= rest - 1) {
    const auto end = static_cast<std::uint64_t>(std::countr_zero(rest));
    length += end - from;
    // The LF of a CR LF ends no line, and no character stands before it.
    if ((counted >> end) & 1) format_->EndLine(++line, length);
    length = 0;
    from = end + 1;
  }
}

template <typename Unit>
void PageTally<Unit>::AddEnds(std::basic_string_view<Unit> units) {
  const Unit* const data = units.data();
  std::size_t line_start = 0;  // where the characters of the current line begin
  const auto take = [&](std::size_t end) {
    if (end < line_start) return;  // the LF of a CR LF, taken with the CR
    if (end > line_start) AddLine(units.substr(line_start, end - line_start));
    if (data[end] == Unit('\r') && end + 1 < units.size() && data[end + 1] == Unit('\n')) {
      TakeCrLf();  // the common line end, in one step
      line_start = end + 2;
    } else {
      TakeLineEnd(data[end]);
      line_start = end + 1;
    }
  };
  std::size_t at = 0;
  for (; at + kMaskBlock <= units.size(); at += kMaskBlock) {
    for (std::uint32_t ends = LineAndPageEnds(data + at); ends != 0; ends &= ends - 1) {
      take(at + static_cast<std::size_t>(std::countr_zero(ends)));
    }
  }
  for (; at < units.size(); ++at) {
    if (IsLineOrPageEnd(data[at])) take(at);
  }
  if (units.size() > line_start) AddLine(units.substr(line_start));
}

template <typename Unit>
void PageTally<Unit>::Finish(std::uint64_t pages, BookReport& report, LastSheet last_sheet) {
  if (after_cr_) line_end_kinds_ |= kCrLineEnd;
  if constexpr (sizeof(Unit) == 2) {
    if (codec::IsHighSurrogate(last_)) TakeUnpaired(1);  // the text's last unit
  }
  // The rest after the last form feed, or the whole text without one, where
  // the load found it to be a page; a bare line end that is none is dropped
  // by the exchange, and its kind with it.
  report.line_end_kinds = page_line_end_kinds_;
  if (pages > form_feeds_) {
    EndPage();
    report.line_end_kinds |= line_end_kinds_;
  }
  report.pages = pages;
  report.holds_form_feed = form_feeds_ > 0;
  report.blank_pages = blank_pages_;
  report.fewest_lines = pages > 0 ? fewest_lines_ : 0;
  report.most_lines = most_lines_;
  report.longest_line = longest_line_;
  report.last_page_unended = form_feeds_ > 0 && pages > form_feeds_;
  report.long_pages = page_lengths_.Finish();
  report.unpaired_surrogates = unpaired_;
  if (numbers_) report.page_numbers = numbers_->analysis.Finish();
  if (format_) {
    const bool merged = report.LastPagesMerge() && last_sheet == LastSheet::kWritten;
    report.format = format_->Finish(merged ? LastPages::kMerged : LastPages::kApart);
  }
}

template <typename Unit>
void PageTally<Unit>::AddLine(std::basic_string_view<Unit> run) {
  if (after_cr_) {
    line_end_kinds_ |= kCrLineEnd;
    after_cr_ = false;
  }
  line_length_ += CharactersIn(run);
  if (numbers_) numbers_->reader.Add(run);
  if (page_blank_) {
    page_blank_ = std::all_of(run.begin(), run.end(), IsBlank<Unit>);
  }
  last_ = run.back();
}

template <typename Unit>
void PageTally<Unit>::TakeLineEnd(Unit unit) {
  if constexpr (sizeof(Unit) == 2) {
    if (codec::IsHighSurrogate(last_)) TakeUnpaired(1);  // the line's last unit
  }
  if (unit == Unit('\n') && after_cr_) {
    line_end_kinds_ |= kCrLfLineEnd;
    after_cr_ = false;
  } else {
    if (after_cr_) line_end_kinds_ |= kCrLineEnd;
    after_cr_ = unit == Unit('\r');
    if (unit == Unit('\n')) line_end_kinds_ |= kLfLineEnd;
    if (unit == Unit('\f')) {
      ++form_feeds_;
      page_line_end_kinds_ |= std::exchange(line_end_kinds_, kNoLineEnd);
      EndPage();
    } else {
      EndLine();
    }
  }
  last_ = unit;
}

template <typename Unit>
void PageTally<Unit>::TakeCrLf() {
  if constexpr (sizeof(Unit) == 2) {
    if (codec::IsHighSurrogate(last_)) TakeUnpaired(1);  // the line's last unit
  }
  if (after_cr_) line_end_kinds_ |= kCrLineEnd;
  after_cr_ = false;
  line_end_kinds_ |= kCrLfLineEnd;
  EndLine();
  last_ = Unit('\n');
}

template <typename Unit>
void PageTally<Unit>::EndLine() {
  longest_line_ = std::max(longest_line_, line_length_);
  ++line_ends_;
  if (numbers_) numbers_->reader.EndLine();
  if (format_) format_->EndLine(line_ends_, line_length_);
  line_length_ = 0;
}

template <typename Unit>
void PageTally<Unit>::EndPage() {
  longest_line_ = std::max(longest_line_, line_length_);
  // Characters after the last line end make one more line.
  const std::uint64_t lines = line_ends_ + (line_length_ > 0 ? 1 : 0);
  fewest_lines_ = std::min(fewest_lines_, lines);
  most_lines_ = std::max(most_lines_, lines);
  if (format_) {
    if (line_length_ > 0) format_->EndLine(lines, line_length_);
    format_->EndPage(lines);
  }
  page_lengths_.Add(lines);
  if (page_blank_) ++blank_pages_;
  if (numbers_) numbers_->analysis.Add(numbers_->reader.EndPage());
  line_ends_ = 0;
  line_length_ = 0;
  page_blank_ = true;
}

template <typename Unit>
std::uint64_t PageTally<Unit>::CharactersIn(std::basic_string_view<Unit> run) {
  if constexpr (sizeof(Unit) == 2) {
    std::uint64_t paired = 0;
    // A low half after a high half makes a pair; a high half that no low
    // half follows, and a low half that follows none, are no character.
    std::uint64_t unpaired = 0;
    Unit before = last_;
    for (const Unit unit : run) {
      const bool low = codec::IsLowSurrogate(unit);
      const bool after_high = codec::IsHighSurrogate(before);
      paired += low && after_high;
      unpaired += low != after_high;
      before = unit;
    }
    if (unpaired != 0) TakeUnpaired(unpaired);
    return run.size() - paired;
  } else {
    if (characters_ == ByteCharacters::kEveryByte) return run.size();
    std::uint64_t continuing = 0;
    for (const Unit unit : run) continuing += (static_cast<unsigned char>(unit) & 0xC0) == 0x80;
    return run.size() - continuing;
  }
}

template <typename Unit>
void PageTally<Unit>::TakeUnpaired(std::uint64_t count) {
  if (!unpaired_) unpaired_ = UnpairedSurrogates{form_feeds_ + 1, line_ends_ + 1, 0};
  unpaired_->count += count;
}

template class PageTally<char>;
template class PageTally<char16_t>;

void BookReportScanner::Start(BookForm form) {
  switch (form) {
    case BookForm::kBytesAreText:
      tally_.emplace<PageTally<char>>(ByteCharacters::kEveryByte, format_, numbers_);
      break;
    case BookForm::kAsciiBytes:
      tally_.emplace<PageTally<char>>(ByteCharacters::kUtf8Leads, format_, numbers_);
      break;
    case BookForm::kDecoded:
      tally_.emplace<PageTally<char16_t>>(format_, numbers_);
      break;
  }
}

// The load shows bytes only to a form of bytes, and text only to decoded
// text, and only after Start.
void BookReportScanner::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  PageTally<char>* const tally = std::get_if<PageTally<char>>(&tally_);
  assert(tally != nullptr);
  tally->Add(bytes, found);
}

void BookReportScanner::AddText(platform::TextView text, const PageAndLineEnds& found) {
  PageTally<char16_t>* const tally = std::get_if<PageTally<char16_t>>(&tally_);
  assert(tally != nullptr);
  tally->Add(text, found);
}

BookReport BookReportScanner::Finish(const BookLayout& layout, LastSheet last_sheet) {
  BookReport report;
  report.encoding = layout.encoding;
  report.ansi_code_page = layout.ansi_code_page;
  report.end_mark = layout.end_mark;
  std::visit(
      [&](auto& tally) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(tally)>, std::monostate>) {
          tally.Finish(layout.pages, report, last_sheet);
        }
      },
      tally_);
  return report;
}

}  // namespace braille
