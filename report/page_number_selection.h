// The sheets that carry the Braille page numbers a user asks for, found in
// the load's pass. The numbers are read as the report reads them (the same
// reader, fed the lines next to the form feeds as the exchange's guard feeds
// it) and judged by the same analysis: only the place that its claimed
// reading names counts. Both places are watched as the pages go by, since
// the claim is known only at the end.
//
// What it keeps are runs that merge, of sheets and of numbers found, so a
// book that runs on costs a few records, whatever its length.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "book/book_form.h"
#include "book/book_layout.h"
#include "book/book_scans.h"
#include "book/page_rule.h"
#include "platform/platform.h"
#include "report/braille_page_list.h"
#include "report/braille_page_number.h"
#include "report/page_number_analysis.h"
#include "report/page_number_feed.h"
#include "report/page_number_set.h"

namespace braille {

// Sheets `first` to `last` of a book, counted from 1: sheet k carries the
// pages 2k-1 and 2k.
struct SheetRun {
  std::uint64_t first = 1;
  std::uint64_t last = 1;
  bool operator==(const SheetRun&) const = default;
};

// What the pages of a book show of the numbers asked for.
struct PageNumbersFound {
  // The sheets whose pages carry a number asked for: ascending, apart.
  std::vector<SheetRun> sheets;
  // The numbers asked for that a page carries, as PageNumberSet::Ranges
  // gives them.
  BraillePageList numbers;
  bool operator==(const PageNumbersFound&) const = default;
};

class PageNumberSelection : public TextWatcher {
 public:
  explicit PageNumberSelection(const BraillePageList& wanted) : wanted_(wanted) {}

  // Forgets any text it was shown.
  void Start(BookForm) override { pass_ = Pass(); }
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override;
  void AddText(platform::TextView text, const PageAndLineEnds& found) override;

  // What the pages of the book, whose layout the load learnt while it
  // watched, show of the numbers asked for at the place the analysis claims;
  // nothing where it claims no reading of the numbers. Call once.
  std::optional<PageNumbersFound> Finish(const BookLayout& layout);

 private:
  // What the numbers at one place show so far.
  struct PlaceFound {
    std::vector<SheetRun> sheets;
    PageNumberSet numbers;
  };
  // What one pass over the text learns.
  struct Pass {
    PageNumberReader reader;
    // Of bytes, and of decoded text: the load gives one or the other.
    PageNumberFeedOf<char> byte_feed;
    PageNumberFeedOf<char16_t> text_feed;
    PageNumberAnalysis analysis{PageNumberListing::kCountedOnly};
    std::uint64_t pages = 0;
    // At the top and at the bottom (kTopPlace, kBottomPlace).
    std::array<PlaceFound, 2> places;
  };

  template <typename Unit>
  void Read(PageNumberFeedOf<Unit>& feed, std::basic_string_view<Unit> units,
            const PageAndLineEnds& found);
  // The end of the page being read.
  void EndPage();

  PageNumberSet wanted_;
  Pass pass_;
};

}  // namespace braille
