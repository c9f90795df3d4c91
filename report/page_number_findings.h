// What the Braille page numbers of a book say, as facts for the report:
// where they stand, how they run, which pages carry none, and where the
// numbers prove a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "report/braille_page_number.h"

namespace braille {

// The most entries a list of the findings holds (runs, hints, runs of pages
// without a number): a longer list keeps its first ones and counts the rest,
// so that a book of any length is read in the same small memory.
inline constexpr std::size_t kListedEntries = std::size_t{1} << 12;

enum class PageNumberPlace : std::uint8_t {
  kTop,     // the right end of a page's first non-empty line
  kBottom,  // the right end of its last
};

// Numbers of one kind that run on, first to last.
struct PageNumberRun {
  PageNumberKind kind = PageNumberKind::kMain;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  bool operator==(const PageNumberRun&) const = default;
};

// Pages of the file, counted from 1, first to last.
struct PageRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool operator==(const PageRange&) const = default;
};

// A fault the numbers prove, on the page of the file that carries `number`.
struct PageNumberHint {
  enum class Kind : std::uint8_t {
    kMissing,     // the numbers between `before` and `number` appear nowhere
    kDuplicate,   // `number` again, after `earlier_page`
    kOutOfOrder,  // `number` stands after `before`, a higher one
    kStray,       // `number` fits neither `before` nor `after`, which fit each other
    kRestart,     // the numbering begins again at `number`
  };
  Kind kind = Kind::kMissing;
  std::uint64_t page = 0;
  BraillePageNumber number;
  BraillePageNumber before;
  BraillePageNumber after;
  std::uint64_t earlier_page = 0;
  bool operator==(const PageNumberHint&) const = default;
};

// What the reading of the numbers that the analysis claims says.
struct PageNumberFindings {
  PageNumberPlace place = PageNumberPlace::kBottom;
  // The numbers skip the page after each numbered one, which counts.
  bool every_second_page = false;
  // The numbers run as they would after an exchange: 2 1 4 3 ...
  bool already_exchanged = false;
  // In the order the book reads, which for a book already exchanged is the
  // order before its exchange.
  std::vector<PageNumberRun> runs;
  // The pages without a number, but for those that every second page leaves
  // without one: with text, and blank.
  std::vector<PageRange> unnumbered;
  std::vector<PageRange> unnumbered_blank;
  // In the order of their pages.
  std::vector<PageNumberHint> hints;
  // What the lists leave out, beyond kListedEntries: runs, pages without a
  // number (with text, and blank) and hints.
  std::uint64_t unlisted_runs = 0;
  std::uint64_t unlisted_unnumbered = 0;
  std::uint64_t unlisted_unnumbered_blank = 0;
  std::uint64_t unlisted_hints = 0;
  bool operator==(const PageNumberFindings&) const = default;
};

}  // namespace braille
