// What a book's Braille page numbers show of its order, counted page by page
// at each place (the top and the bottom of the pages): the pairs of pages
// whose two numbers (of one kind) differ by one, and the side of the sheet
// each number stands on. A claim that a book is exchanged already needs this
// evidence at the place of the numbers it claims (page_number_analysis.h):
// at least kExchangedPairs pairs and nine in ten of those decided running
// (n, n-1); or, for numbers on every second page, which show no such pairs,
// at least kExchangedPairs numbers on the backs, nine in ten of them there,
// and no pair running (n, n+1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "report/braille_page_number.h"

namespace braille {

inline constexpr std::size_t kTopPlace = 0;
inline constexpr std::size_t kBottomPlace = 1;

class ExchangeEvidence {
 public:
  static constexpr std::uint64_t kExchangedPairs = 3;

  // The book's next page.
  void Add(const PageNumberSighting& page);

  // More pairs at the place run (n, n-1) than (n, n+1).
  bool PairsLeanExchanged(std::size_t place) const;
  bool PairsProveExchanged(std::size_t place) const;
  bool SidesProveExchanged(std::size_t place) const;
  // Whether either proves the book exchanged at some place.
  bool ProvesExchangedAnywhere() const;

 private:
  // What the pairs of pages show at one place.
  struct Pairs {
    std::uint64_t decided = 0;    // both carry a number of one kind, one apart
    std::uint64_t exchanged = 0;  // of those, the second is the lower
  };
  // The pages that carry a number at one place, by their side.
  struct Sides {
    std::uint64_t fronts = 0;  // pages 1, 3, 5, ... of the file
    std::uint64_t backs = 0;
    // The last front that carries one has only blank pages after it: it may
    // be an odd last page, which stays on its front in an exchange too.
    bool front_last = false;
  };

  std::uint64_t pages_ = 0;
  PageNumberSighting held_;  // an odd page, until its partner comes
  std::array<Pairs, 2> pairs_;
  std::array<Sides, 2> sides_;
};

// The number of a page at a place.
inline const std::optional<BraillePageNumber>& NumberAt(const PageNumberSighting& page,
                                                        std::size_t place) {
  return place == kTopPlace ? page.top : page.bottom;
}

}  // namespace braille
