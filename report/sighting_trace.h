// What the pages of a book showed at the top and the bottom, kept for an
// analysis that may never be needed: the exchange's guard judges a book's
// Braille page numbers only where the evidence (exchange_evidence.h) proves
// it exchanged at its end, which a book as written never does. Pairs of
// pages that run on alike (each number higher by the same step from one pair
// to the next, of the same kinds, the same pages blank) are one record, so
// that a book that runs on needs a few, whatever its length; at most
// kTracedRuns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "report/braille_page_number.h"
#include "report/page_number_analysis.h"

namespace braille {

class SightingTrace {
 public:
  static constexpr std::size_t kTracedRuns = std::size_t{1} << 12;

  // Keeps the book's next page; false, keeping nothing of it, where that
  // would take a record more than kTracedRuns.
  bool Add(const PageNumberSighting& page);
  // Gives every page kept to `analysis`, in order, and keeps none.
  void Replay(PageNumberAnalysis& analysis);

 private:
  // Pairs of pages from `first` on, each number higher by its step (by page
  // of the pair and by place) from one pair to the next.
  struct Run {
    std::array<PageNumberSighting, 2> first;
    std::array<std::array<std::int64_t, 2>, 2> step{};
    std::uint64_t pairs = 1;
  };

  // Whether the pair runs on from the last run, which it then joins.
  bool Extends(const std::array<const PageNumberSighting*, 2>& pair);

  std::vector<Run> runs_;
  std::optional<PageNumberSighting> held_;  // an odd page, until its partner comes
};

}  // namespace braille
