// The exchange's guard against a book exchanged already: the report's
// reading of the Braille page numbers (the same reader and analysis, the same
// rules) in the load's pass, and nothing else counted. Where the bytes are
// the text or the decoded UTF-16 code units, it looks only at the lines
// next to the form feeds the load found (PageNumberFeed), a few per page, so
// that a book costs next to nothing more. The numbers are judged only where the evidence proves
// the book exchanged at its end: until then, what the pages showed is kept
// in a trace of few records (sighting_trace.h), and only a book whose trace
// would grow too long is judged as it is read.
#pragma once

#include <cstdint>
#include <string_view>

#include "book/book_form.h"
#include "book/book_layout.h"
#include "book/book_scans.h"
#include "book/page_rule.h"
#include "platform/platform.h"
#include "report/braille_page_number.h"
#include "report/exchange_evidence.h"
#include "report/page_number_analysis.h"
#include "report/page_number_feed.h"
#include "report/page_number_reading.h"
#include "report/sighting_trace.h"

namespace braille {

class ExchangedBookCheck : public TextWatcher {
 public:
  // Forgets any text it was shown.
  void Start(BookForm) override { *this = ExchangedBookCheck(); }
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override;
  void AddText(platform::TextView text, const PageAndLineEnds& found) override;

  // Whether the numbers prove the pages of the book, whose layout the load
  // learnt while the check watched, exchanged in pairs already, as the
  // report would claim. Call once.
  bool AlreadyExchanged(const BookLayout& layout);

 private:
  // The lines next to the form feeds of a piece, and the pages they end.
  template <typename Unit>
  void Read(PageNumberFeedOf<Unit>& feed, std::basic_string_view<Unit> units,
            const PageAndLineEnds& found);
  void EndPage();
  // The page's sighting: to the evidence and the trace, or, once the trace
  // is full, to the analysis.
  void Take(const PageNumberSighting& page);

  PageNumberReader reader_;
  // Of bytes, and of decoded text: the load gives one or the other.
  PageNumberFeedOf<char> byte_feed_;
  PageNumberFeedOf<char16_t> text_feed_;
  ExchangeEvidence evidence_;
  SightingTrace trace_;
  // The analysis reads the pages as they come: the trace was full.
  bool live_ = false;
  PageNumberAnalysis analysis_{PageNumberListing::kCountedOnly};
  std::uint64_t form_feeds_ = 0;
};

}  // namespace braille
