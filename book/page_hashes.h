// A fingerprint of a book's pages that does not depend on the order in which
// they are read: each page's bytes are hashed with its number as the key
// (XXH3, 64 bits), and the hashes are added up. The load reads the pages in
// order, the save reads them exchanged (2, 1, 4, 3, ...); where the two sums
// agree, the save has read the book the load found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "book/byte_order_mark.h"

namespace braille {

class PageHashes {
 public:
  PageHashes();
  ~PageHashes();
  PageHashes(const PageHashes&) = delete;
  PageHashes& operator=(const PageHashes&) = delete;

  // A whole page at once.
  void AddPage(std::uint64_t number, std::string_view bytes);

  // A page in parts: StartPage, AddPart for each part in order, then EndPage
  // to count it. The parts may
  // be of any size: the hash is that of the whole page. A page started
  // and not ended counts for nothing.
  void StartPage(std::uint64_t number);
  void AddPart(std::string_view bytes);
  void EndPage();

  // The sum of the hashes of the pages counted so far.
  std::uint64_t Sum() const { return sum_; }

 private:
  struct Stream;  // the hash state of a page in parts
  std::unique_ptr<Stream> stream_;
  std::uint64_t sum_ = 0;
};

// The load's side: takes the bytes of a text in order, in pieces of any
// size, finds its pages and hashes each with its number.
class PageHasher {
 public:
  explicit PageHasher(TextEncoding encoding);

  // Bytes whose form feeds the hasher finds itself (FindFormFeed), where
  // the load's scan sees decoded text rather than these bytes.
  void Add(std::string_view bytes);
  // Whole units, with no end-of-file mark held back at their end, whose form
  // feeds the load's scan found at `form_feeds`: where the bytes are the
  // text, the scan and the hash look for them once.
  void AddFound(std::string_view bytes, std::span<const std::size_t> form_feeds);
  // The sum over the book's `pages`: the bytes after the last form feed are
  // one more page where `pages` counts one more than there are form feeds.
  // Half a UTF-16 unit at the end is no text, and neither is an end-of-file
  // mark that ends the text (kEndMark).
  std::uint64_t Finish(std::uint64_t pages);

 private:
  // Takes whole units, holding back an end-of-file mark at their end until
  // more follow.
  void AddWhole(std::string_view bytes);
  // Takes bytes that begin and end with whole units.
  void AddUnits(std::string_view bytes);
  // The bytes of the page at hand up to and with its form feed, and those
  // after the last form feed of a piece.
  void EndPageWith(std::string_view page_end);
  void AddToPage(std::string_view bytes);

  TextEncoding encoding_;
  std::size_t unit_size_;
  PageHashes hashes_;
  std::uint64_t number_ = 1;  // of the page at hand
  bool page_open_ = false;    // part of the page at hand is hashed already
  char carry_ = 0;            // the first byte of a UTF-16 unit that a piece cut
  bool has_carry_ = false;
  bool end_mark_held_ = false;  // the units so far end with kEndMark, not hashed yet
};

}  // namespace braille
