/*
 * Sorts the load's blocks of text into pages and notes which sheets show a wanted number. Each
 * block passes through the feed for its unit type into one shared reader. Each form feed then
 * closes a page, whose sighting goes to the analysis and, for both places, into the sheets and
 * numbers found. Finish picks the place that the analysis names and moves its sheets out, so a
 * second call would miss them.
 */
#include "report/page_number_selection.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "report/exchange_evidence.h"
#include "report/page_number_findings.h"

namespace braille {

void PageNumberSelection::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  Read(pass_.byte_feed, bytes, found);
}

void PageNumberSelection::AddText(platform::TextView text, const PageAndLineEnds& found) {
  Read(pass_.text_feed, text, found);
}

template <typename Unit>
void PageNumberSelection::Read(PageNumberFeedOf<Unit>& feed, std::basic_string_view<Unit> units,
                               const PageAndLineEnds& found) {
  // Without a form feed the whole piece belongs to the page being read, so its end stands in for
  // the page's.
  feed.StartPiece(units, found.form_feeds.empty() ? units.size() : found.form_feeds.front(),
                  pass_.reader);
  for (const std::size_t form_feed : found.form_feeds) {
    feed.EndPage(units, form_feed, pass_.reader);
    EndPage();
  }
  feed.EndBlocks(units, units.size(), pass_.reader);
}

void PageNumberSelection::EndPage() {
  const PageNumberSighting sighting = pass_.reader.EndPage();
  pass_.analysis.Add(sighting);
  const std::uint64_t page = ++pass_.pages;
  // Rounds up, so that pages 5 and 6 both give sheet 3.
  const std::uint64_t sheet = (page + 1) / 2;
  for (const std::size_t place : {kTopPlace, kBottomPlace}) {
    const std::optional<BraillePageNumber>& number = NumberAt(sighting, place);
    if (!number || !wanted_.Holds(*number)) continue;
    PlaceFound& found = pass_.places[place];
    found.numbers.Add(*number);
    // The pages come in order: a sheet joins the last run or follows it.
    if (!found.sheets.empty() && found.sheets.back().last + 1 >= sheet) {
      // The back of a sheet already held changes nothing, while the next sheet lengthens the run
      // by one.
      found.sheets.back().last = std::max(found.sheets.back().last, sheet);
    } else {
      found.sheets.push_back({sheet, sheet});
    }
  }
}

std::optional<PageNumbersFound> PageNumberSelection::Finish(const BookLayout& layout) {
  // The rest after the last form feed, where the load found it to be a page.
  if (layout.pages > pass_.pages) EndPage();
  const std::optional<PageNumberFindings> findings = pass_.analysis.Finish();
  if (!findings) return std::nullopt;
  PlaceFound& found =
      pass_.places[findings->place == PageNumberPlace::kTop ? kTopPlace : kBottomPlace];
  return PageNumbersFound{std::move(found.sheets), found.numbers.Ranges()};
}

}  // namespace braille
