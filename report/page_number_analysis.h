// The report's judgement of a book's Braille page numbers. It reads both
// places on every page in both orders, as the file stands and as if exchanged
// in pairs, and claims the reading that explains the most pages, where that
// covers at least half of them and explains more than every other. What the
// pairs of pages and the sides of the numbers show (exchange_evidence.h)
// decides the order: an exchanged reading competes only where more pairs at
// its place run (n, n-1) than (n, n+1), or where the sides prove it, and
// then wins a tie with the file's order (numbers on every second page
// explain about as much in either order); a book is claimed to be exchanged
// already only where that evidence proves it. Otherwise nothing is claimed.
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
#include "report/exchange_evidence.h"
#include "report/page_number_findings.h"
#include "report/page_number_reading.h"

namespace braille {

class PageNumberAnalysis {
 public:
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
  // A reading that competes for the claim.
  struct Candidate {
    const PageNumberReading* reading;
    std::size_t place;
    bool exchanged;
  };

  void AddPair(const PageNumberSighting& second);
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
  ExchangeEvidence evidence_;
};

}  // namespace braille
