// The cut of long pages: a book read through a stream that breaks every page
// of more than a given number of lines as an embosser with that many lines
// per page breaks it, and that ends every page with a form feed.
//
// The rule of the lines: a line end is a CR, an LF or a CR LF (one line end,
// also where a read splits it). A line is counted at its line end, and a
// last line without one is a line too. A page with more lines than allowed
// is cut right after the line end of its last allowed line, where anything
// but its form feed follows: the form feed of the cut goes there and the
// line end stays, as a page's last line end does. So "l1\r\n…l25\r\n\f" is
// 25 lines and no cut; "…l25\r\nl26\f" is 26 lines, cut before "l26"; and
// "…l25\r\n\r\n\f" is 26 lines too, cut before the empty 26th line, which the
// embosser feeds as a line.
//
// The last page gets a form feed too where the text after the last form feed
// is a page by the page rule (page_rule.h): not where it is empty or one bare
// line end. It goes before an end-of-file mark that ends the text and before
// the odd last byte of UTF-16, which are no text.
//
// The byte-order mark is passed on and decides the unit: UTF-16 is cut by
// whole units and gets the form feed in its byte order; every other
// encoding by bytes, in which CR, LF, FF and SUB are never part of another
// character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_io.h"
#include "book/book_layout.h"

namespace braille {

class PageCuttingStream : public BookStream {
 public:
  // Pages of at most `page_lines` lines (at least 1) from `book`, read in
  // blocks of `block_size` bytes.
  PageCuttingStream(BookStream& book, std::uint32_t page_lines,
                    std::size_t block_size = kLoadBlockSize);

  // Fills `buffer` with the next bytes of the cut book; fewer only where it
  // ends. The failures of the book's stream pass on.
  std::size_t Read(std::span<char> buffer) override;
  // Goes back to the book's start (the book's stream rewound), forgetting
  // what the cut found.
  void Rewind() override;
  void LetStartGo() override { book_.LetStartGo(); }

  // The pages of the book that were cut, once or more, so far.
  std::uint64_t PagesCut() const { return pass_.pages_cut; }
  // Where the cut book first differs from the book, by a form feed put in:
  // its offset in the bytes handed on; nothing while they are the book's.
  // It is known before any byte after it is handed on.
  std::optional<std::uint64_t> FirstChange() const { return pass_.first_change; }

 private:
  // Reads the next block of the book and makes its cut bytes the pending
  // ones; false at the end of the book, after the last bytes went out.
  bool Fill();
  // Cuts the whole units of `units` (the held bytes ahead of them), which
  // end before nothing that is held back, into out_; or, where `may_lend`
  // and nothing is to be put in, returns them to be handed on as they stand.
  std::optional<std::string_view> Cut(std::string_view units, bool may_lend);
  // Where the book has ended: the last page's form feed and the held bytes.
  void Finish();
  char16_t UnitAt(std::string_view bytes, std::size_t at) const;
  void PutFormFeed();

  BookStream& book_;
  const std::uint32_t page_lines_;
  std::vector<char> block_;  // one read of the book
  // What one pass over the book has found; a rewind starts a new one.
  struct Pass {
    // The cut bytes of the block at hand, where the cut changed them, and
    // those of them not yet handed on (of the block itself where it did not).
    std::string out;
    std::string_view pending;
    std::size_t chunk_size = 0;   // the cut bytes of the block at hand
    std::uint64_t out_begin = 0;  // their offset in the bytes handed on
    std::optional<std::uint64_t> first_change;
    // Bytes held back: the start before its mark is known, then half a UTF-16
    // unit and an end-of-file mark that may end the text.
    std::string held;
    bool mark_known = false;
    bool ended = false;
    std::size_t unit_size = 1;
    bool big_endian = false;

    // The page at hand: the line ends counted on it since its start or its
    // last cut, and whether its last unit was a CR, so that an LF after it
    // ends no other line.
    std::uint32_t lines = 0;
    bool after_cr = false;
    bool page_cut = false;  // the page at hand has been cut already
    std::uint64_t pages_cut = 0;

    // What the last page's form feed needs: the units of the text put out, and
    // of them the ones up to the last form feed (0 without one), and the last
    // two units of the text.
    std::uint64_t units_out = 0;
    std::uint64_t units_to_form_feed = 0;
    bool form_feed_out = false;
    char16_t last_units[2] = {0, 0};
  };
  Pass pass_;
};

}  // namespace braille
