// The report's judgement of a book's Braille page numbers. It reads both
// places on every page in both orders, as the file stands and as if exchanged
// in pairs, and claims the reading that explains the most pages, where that
// covers at least half of them and explains more than every other. The pairs
// of pages whose two numbers (of one kind) differ by one decide the order: an
// exchanged reading competes only where more of them run (n, n-1) than
// (n, n+1), and a book is claimed to be exchanged already only where at least
// kExchangedPairs of them and nine in ten run (n, n-1). Numbers on every
// second page show no such pairs; they tell the order by their side: a book
// as written carries them on the fronts (pages 1, 3, 5, ... of the file), one
// exchanged on the backs. Where at least kExchangedPairs pages carry a number
// at a place, nine in ten of them on the backs, and no pair runs (n, n+1),
// the exchanged reading competes too, and wins a tie with the file's order.
// Otherwise nothing is claimed.
//
// It is fed page by page as the report's count streams the text and keeps
// what its four readings keep: a few records for a book that runs on,
// whatever its length, and at most kListedEntries a list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "report/braille_page_number.h"
#include "report/page_number_findings.h"
#include "report/page_number_reading.h"

namespace braille {

class PageNumberAnalysis {
 public:
  static constexpr std::uint64_t kExchangedPairs = 3;

  // With PageNumberListing::kCountedOnly, the findings claimed hold where the
  // numbers stand and whether the book is exchanged, but no lists.
  explicit PageNumberAnalysis(PageNumberListing listing = PageNumberListing::kKept)
      : as_is_{PageNumberReading(listing), PageNumberReading(listing)},
        exchanged_{PageNumberReading(listing), PageNumberReading(listing)} {}

  // The book's next page.
  void Add(const PageNumberSighting& page);
  // What the numbers of the pages given say; nothing where no reading is
  // claimed. Call once.
  std::optional<PageNumberFindings> Finish();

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

  // A reading that competes for the claim.
  struct Candidate {
    const PageNumberReading* reading;
    std::size_t place;
    bool exchanged;
  };

  void AddPair(const PageNumberSighting& second);
  // Whether the pairs at a place, or the sides its numbers stand on, prove
  // the book exchanged.
  bool PairsProveExchanged(std::size_t place) const;
  bool SidesProveExchanged(std::size_t place) const;
  // Ends the four readings, an odd last page given to the exchanged ones.
  void FinishReadings();
  // The reading claimed, if one is.
  std::optional<Candidate> Claim() const;
  PageNumberFindings FindingsOf(const Candidate& claimed) const;

  std::uint64_t pages_ = 0;
  PageNumberSighting held_;  // an odd page, until its partner comes
  // At the top and at the bottom: as the file stands, and exchanged.
  std::array<PageNumberReading, 2> as_is_;
  std::array<PageNumberReading, 2> exchanged_;
  std::array<Pairs, 2> pairs_;
  std::array<Sides, 2> sides_;
};

}  // namespace braille
