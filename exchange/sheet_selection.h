// The sheets of a book that an exchange writes. Sheet k carries the pages
// 2k-1 and 2k, counted from 1, after the blank partner of an odd last page
// where there is one; it comes out as page 2k, then page 2k-1.
#pragma once

#include <cstdint>
#include <vector>

namespace braille {

// Sheets `first` to `last`, both included.
struct SheetRange {
  std::uint64_t first = 1;
  std::uint64_t last = 1;
  bool operator==(const SheetRange&) const = default;
};

class SheetSelection {
 public:
  // Every sheet.
  SheetSelection() = default;
  // The sheets of the ranges, which may come in any order, overlap or
  // repeat; none of them may start at sheet 0 or end before it starts.
  explicit SheetSelection(std::vector<SheetRange> ranges);

  bool Every() const { return ranges_.empty(); }
  bool Holds(std::uint64_t sheet) const;
  // Whether a sheet of a book of `sheet_count` sheets is chosen.
  bool HoldsAnyOf(std::uint64_t sheet_count) const {
    return sheet_count > 0 && (Every() || ranges_.front().first <= sheet_count);
  }
  // The highest sheet chosen; 0 for every sheet.
  std::uint64_t Last() const { return ranges_.empty() ? 0 : ranges_.back().last; }
  // Ascending, apart from each other, without a sheet twice.
  const std::vector<SheetRange>& Ranges() const { return ranges_; }

 private:
  std::vector<SheetRange> ranges_;
};

// The sheets of a book of `pages` pages: a blank partner for an odd last page
// adds none, as that page has a sheet of its own anyway.
constexpr std::uint64_t SheetCount(std::uint64_t pages) { return pages / 2 + pages % 2; }

}  // namespace braille
