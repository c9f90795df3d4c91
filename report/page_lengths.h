// The lengths of a book's pages in lines, as the report counts them, and the
// pages longer than the book's full pages: an embosser breaks such a page,
// and every page after it lands on the wrong side of its sheet. A short page
// (the end of a chapter) is normal; a longer one is not.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace braille {

// The pages longer than the full pages (counted from 1).
struct LongPages {
  std::uint64_t full_lines = 0;  // the lines of a full page
  std::uint64_t first_page = 0;  // the first longer page
  std::uint64_t first_page_lines = 0;
  std::uint64_t count = 0;  // the longer pages, the first included

  bool operator==(const LongPages&) const = default;
};

class PageLengths {
 public:
  // The full pages have one length: at least kFewestFullPages pages, and
  // at least half of all pages, have exactly that many lines, and it is at
  // least kFewestFullLines.
  static constexpr std::uint64_t kFewestFullPages = 10;
  static constexpr std::uint64_t kFewestFullLines = 10;

  // The next page ended with `lines`.
  void Add(std::uint64_t lines);
  // The pages longer than the full pages; nothing where there are none, or
  // the book has no one length of full pages.
  std::optional<LongPages> Finish() const;

 private:
  struct Length {
    std::uint64_t pages = 0;       // that have it
    std::uint64_t first_page = 0;  // the first of them
  };
  // By lines: a book has few different lengths.
  std::map<std::uint64_t, Length> lengths_;
  std::uint64_t pages_ = 0;
};

}  // namespace braille
