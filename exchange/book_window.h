// The save's window over the input: it holds the bytes of the book from a
// position on, at most its size, and finds the pages by their form feeds.
// Pages too large for it are read again by position, window by window.
//
// The window's size is a whole number of the encoding's units, and it
// begins where a page or a part of one begins: at a whole unit, so that the
// bytes it holds are whole UTF-16 units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "book/book_io.h"
#include "book/book_layout.h"
#include "exchange/output_gatherer.h"

namespace braille {

// A page of the input: the bytes [begin, end).
struct PageBounds {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  bool ends_with_form_feed = false;
};

class BookWindow {
 public:
  // A window of about `size` bytes over the text of the book that `layout`
  // describes: no larger than the text needs, and at least one unit. Bytes
  // of the window lent to `output` go out before the window moves.
  BookWindow(BookSource& source, const BookLayout& layout, std::size_t size,
             OutputGatherer& output);

  std::uint64_t Begin() const { return begin_; }
  std::uint64_t End() const { return begin_ + used_; }
  bool Holds(std::uint64_t begin, std::uint64_t end) const {
    return begin >= begin_ && end <= End();
  }
  // The bytes [begin, end), which the window holds; they stay unchanged
  // until it moves.
  std::string_view Bytes(std::uint64_t begin, std::uint64_t end) const;

  // Makes the window begin at `begin` (a whole unit into the text) and fills
  // it as far as the text goes; bytes it holds already are kept. Raises
  // InOutError for a changed book when the input has become shorter, and
  // the source's failures.
  void MoveTo(std::uint64_t begin);

  // The page that begins at `begin`: up to and with the next form feed, or
  // to the end of the text. The window moves over the page as far as its
  // form feed, keeping its start where the page fits. Raises InOutError for
  // a changed book where the window cannot move on.
  PageBounds FindPage(std::uint64_t begin);

  // A copy of the bytes [begin, end), from the window where it holds them,
  // else read again; raises InOutError for a changed book when the input
  // ends before `end`.
  std::string CopyOf(std::uint64_t begin, std::uint64_t end);

 private:
  BookSource& source_;
  const BookLayout& layout_;
  OutputGatherer& output_;
  const std::size_t unit_size_;
  const std::size_t size_;
  // Not filled with zeros first: the reads fill it. Never reallocated.
  const std::unique_ptr<char[]> buffer_;
  std::uint64_t begin_ = 0;
  std::size_t used_ = 0;
};

}  // namespace braille
