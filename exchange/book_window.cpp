#include "exchange/book_window.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>

#include "book/page_rule.h"
#include "errors/exception.h"

namespace braille {
namespace {

// A small book gets a window of its own size; the size is whole units.
std::size_t WindowSize(const BookLayout& layout, std::size_t wanted) {
  const std::size_t unit_size = UnitSize(layout.encoding);
  const std::uint64_t text_size = layout.text_end - layout.text_begin;
  const std::size_t size =
      static_cast<std::size_t>(std::min<std::uint64_t>(wanted, text_size + unit_size));
  return std::max(size - size % unit_size, unit_size);
}

}  // namespace

BookWindow::BookWindow(BookSource& source, const BookLayout& layout, std::size_t size,
                       OutputGatherer& output)
    : source_(source),
      layout_(layout),
      output_(output),
      unit_size_(UnitSize(layout.encoding)),
      size_(WindowSize(layout, size)),
      buffer_(std::make_unique_for_overwrite<char[]>(size_)),
      begin_(layout.text_begin) {}

std::string_view BookWindow::Bytes(std::uint64_t begin, std::uint64_t end) const {
  assert(Holds(begin, end));
  return {buffer_.get() + (begin - begin_), static_cast<std::size_t>(end - begin)};
}

void BookWindow::MoveTo(std::uint64_t begin) {
  assert((begin - layout_.text_begin) % unit_size_ == 0);
  output_.Flush();  // the bytes lent from the window go out before it changes
  std::size_t kept = 0;
  if (begin >= begin_ && begin < End()) {
    kept = static_cast<std::size_t>(End() - begin);
    std::memmove(buffer_.get(), buffer_.get() + (begin - begin_), kept);
  }
  begin_ = begin;
  used_ = kept;
  const std::uint64_t wanted = std::min<std::uint64_t>(size_, layout_.text_end - begin);
  if (wanted > kept) {
    const std::span<char> free(buffer_.get() + kept, static_cast<std::size_t>(wanted - kept));
    const std::size_t read = source_.ReadAt(begin + kept, free);
    // The file has become shorter.
    if (read != free.size()) throw errors::InOutError(errors::FailureReason::kBookChanged);
    used_ += read;
  }
}

PageBounds BookWindow::FindPage(std::uint64_t begin) {
  std::uint64_t scan = begin;
  for (;;) {
    if (scan >= layout_.text_end) return {begin, layout_.text_end, false};
    if (!Holds(scan, scan + 1)) {
      // The page's start stays in the window where the page fits so far.
      const bool keep_start = begin >= begin_ && scan - begin < size_;
      MoveTo(keep_start ? begin : scan);
      // A read that brought nothing would leave the search where it is.
      if (!Holds(scan, scan + 1)) throw errors::InOutError(errors::FailureReason::kBookChanged);
    }
    // FindFormFeed takes bytes that begin with a whole unit: the window and
    // the scan both begin at one, and the window holds whole units.
    assert((scan - layout_.text_begin) % unit_size_ == 0 && used_ % unit_size_ == 0);
    const std::size_t found = FindFormFeed(Bytes(scan, End()), layout_.encoding);
    if (found != std::string_view::npos) return {begin, scan + found + unit_size_, true};
    scan = End();
  }
}

std::string BookWindow::CopyOf(std::uint64_t begin, std::uint64_t end) {
  if (Holds(begin, end)) return std::string(Bytes(begin, end));
  std::string bytes(static_cast<std::size_t>(end - begin), '\0');
  if (source_.ReadAt(begin, bytes) != bytes.size())
    throw errors::InOutError(errors::FailureReason::kBookChanged);
  return bytes;
}

}  // namespace braille
