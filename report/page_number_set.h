// A set of Braille page numbers kept as runs that merge: numbers that follow
// each other cost one record, however many they are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "report/braille_page_list.h"
#include "report/braille_page_number.h"

namespace braille {

class PageNumberSet {
 public:
  PageNumberSet() = default;
  // The numbers of the ranges.
  explicit PageNumberSet(const BraillePageList& ranges) {
    for (const BraillePageRange& range : ranges) Add(range);
  }

  void Add(const BraillePageRange& range);
  void Add(const BraillePageNumber& number) { Add({number.kind, number.value, number.value}); }
  bool Holds(const BraillePageNumber& number) const;
  // The first number of the range that the set does not hold; nothing where
  // it holds them all.
  std::optional<std::uint32_t> FirstMissing(const BraillePageRange& range) const;
  // The runs of the set: of main, then preliminary, then transcriber's
  // pages, each kind ascending, apart from each other.
  BraillePageList Ranges() const;

 private:
  // Numbers `first` to `last` of one kind.
  struct Run {
    std::uint32_t first;
    std::uint32_t last;
  };
  // Of each kind, in the order of PageNumberKind: ascending, apart.
  std::array<std::vector<Run>, 3> runs_;
};

}  // namespace braille
