// The count of what does not fit a target format, beside the report's count
// of lines and pages: the tally tells it each line and each page as it ends.
//
// Pages are counted as they will be embossed: where the exchange writes the
// last page, which no form feed ends, before the one before it, nothing
// parts the two, and they are one page of both their lines. Lines keep their
// widths and their places, for the exchange writes each on its own.
#pragma once

#include <array>
#include <cstdint>

#include "report/target_format.h"

namespace braille {

// Whether the last two pages of a book are written as one page: the
// exchange puts the last page before its partner, and no form feed ends it.
enum class LastPages : bool { kApart, kMerged };

class FormatCount {
 public:
  explicit FormatCount(TargetFormat format) : format_(format) {}

  // The most characters a line may have.
  std::uint64_t characters() const { return format_.characters; }

  // The line `line` (counted from 1) of the page being counted ended with
  // `characters`.
  void EndLine(std::uint64_t line, std::uint64_t characters) {
    if (characters > format_.characters) LineOver(line, characters);
  }
  // The page being counted ended with `lines`.
  void EndPage(std::uint64_t lines);

  // What does not fit, once every page has ended: `last_pages` says whether
  // the last two are one page. A merged page is counted as the first of the
  // two (kMerged needs at least two pages).
  FormatFindings Finish(LastPages last_pages);

 private:
  void LineOver(std::uint64_t line, std::uint64_t characters);
  // The page `page` has `lines`.
  void CountPage(std::uint64_t page, std::uint64_t lines);

  TargetFormat format_;
  FormatFindings findings_;
  std::uint64_t pages_ = 0;  // the pages ended so far
  // The lines of the last two pages ended, the last second: they are counted
  // at the end, when it is known whether they merge.
  std::array<std::uint64_t, 2> held_{};
};

}  // namespace braille
