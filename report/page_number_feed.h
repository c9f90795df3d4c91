// What the report's count hands the page number reader where it counts 64
// bytes at a time (PageTally's bit path): not every line, but only those
// whose number the reader keeps, the first and the last non-empty line of a
// page. The bytes of one call stay at hand until its end, so those lines are
// looked for there, at each form feed and where the blocks end, a few times
// a page rather than once a block; the blocks only tell where the line the
// reader holds the beginning of ends. The exchange's guard hands it whole
// pieces of the text, bytes or decoded UTF-16 code units, with the form
// feeds the load found.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "report/braille_page_number.h"

namespace braille {

template <typename Unit>
class PageNumberFeedOf {
 public:
  using Units = std::basic_string_view<Unit>;

  // The bytes [from, from + 64) of `bytes`, or fewer, which hold no form
  // feed, with a mask of their line ends (CR and LF).
  void Add(Units bytes, std::size_t from, std::uint64_t ends, PageNumberReader& reader) {
    if (!continued_ || ends == 0) return;
    // The line the reader holds the beginning of ends here.
    const std::size_t end = from + static_cast<std::size_t>(std::countr_zero(ends));
    reader.Add(bytes.substr(0, end));
    reader.EndLine();
    continued_ = false;
    region_ = end + 1;
  }

  // Where the bytes of a call come whole, not in blocks (the exchange's
  // guard): they continue the line the reader holds the beginning of up to
  // their first line end, where one comes before `page_end`, their first
  // form feed or their end.
  void StartPiece(Units bytes, std::size_t page_end, PageNumberReader& reader);
  // The form feed at `at` ends the page: the reader gets the page's first and
  // last non-empty line and may end it.
  void EndPage(Units bytes, std::size_t at, PageNumberReader& reader);
  // The blocks end at `at`, before the call's last bytes (fewer than a
  // block), which the reader gets line by line: it gets what the blocks
  // hold, the beginning of the line they leave open too.
  void EndBlocks(Units bytes, std::size_t at, PageNumberReader& reader);

 private:
  // Gives the reader the page's first and last non-empty line among the
  // lines [region_, end) and ends them.
  void ReadLines(Units bytes, std::size_t end, PageNumberReader& reader) const;
  // Gives the reader the line that holds `at`, up to `end`, and ends it.
  void ReadLine(Units bytes, std::size_t at, std::size_t end, PageNumberReader& reader) const;

  // The reader holds the beginning of the line that the bytes of the call
  // begin with: they continue it up to their first line end.
  bool continued_ = true;
  // Where the lines of the page that the reader has not seen begin in the
  // bytes of the call.
  std::size_t region_ = 0;
};

// The feed of the report's count of bytes.
using PageNumberFeed = PageNumberFeedOf<char>;

}  // namespace braille
