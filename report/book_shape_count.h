// The count of a book's shape (BookShape) alone, beside the load, for the
// exchange's hints: the lines of each page and the form feeds, counted as
// the report counts them, without the rest of the report's count. A page's
// lines are its line ends (CR LF one, a lone CR or LF another) and one more
// where characters follow the last of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "book/book_form.h"
#include "book/book_layout.h"
#include "book/book_scans.h"
#include "platform/platform.h"
#include "report/book_shape.h"
#include "report/page_lengths.h"

namespace braille {

class BookShapeCount : public TextWatcher {
 public:
  // Forgets any text it was shown.
  void Start(BookForm) override { *this = BookShapeCount(); }
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override;
  void AddText(platform::TextView text, const PageAndLineEnds& found) override;
  bool ReadsLineFeeds() const override { return true; }

  // The shape of the book whose layout the load learnt while the count
  // watched.
  BookShape Finish(const BookLayout& layout);

 private:
  template <typename Unit>
  void Add(std::basic_string_view<Unit> units, const PageAndLineEnds& found);
  // Units of one page, without a form feed: looked at for their line ends
  // and halves of surrogate pairs, then added.
  template <typename Unit>
  void LookAtLines(std::basic_string_view<Unit> units);
  // Units of one page, without a form feed, and their line ends but for a
  // CR at their end: each LF, and each CR that no LF follows.
  template <typename Unit>
  void AddLines(std::basic_string_view<Unit> units, std::uint64_t line_ends);
  // The halves of surrogate pairs alone among code units of one page that
  // hold such halves or follow a high one, before their line ends are
  // counted.
  void FindUnpaired(platform::TextView units);
  void TakeUnpaired(std::uint64_t line);
  void EndPage();

  // The page being counted: its line ends, but for a CR that is the last
  // unit so far (after_cr_), which the unit after it decides.
  std::uint64_t line_ends_ = 0;
  bool characters_after_end_ = false;  // since its last line end
  bool after_cr_ = false;
  bool after_high_ = false;  // the last unit was a high surrogate
  std::uint64_t form_feeds_ = 0;
  PageLengths page_lengths_;
  std::optional<UnpairedSurrogates> unpaired_;
};

}  // namespace braille
