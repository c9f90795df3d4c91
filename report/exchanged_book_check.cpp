/*
 * Cuts the pieces of a load into pages at their form feeds and passes on one sighting per page.
 * Sightings go to the evidence and the trace until the trace takes no more, and from then on
 * straight to the analysis. The answer comes from the analysis, after the rest behind the last
 * form feed has been taken as a page where the layout counts one.
 */
#include "report/exchanged_book_check.h"

#include <cstddef>
#include <optional>

#include "report/page_number_findings.h"

namespace braille {

template <typename Unit>
void ExchangedBookCheck::Read(PageNumberFeedOf<Unit>& feed, std::basic_string_view<Unit> units,
                              const PageAndLineEnds& found) {
  // A piece without a form feed has its whole length as the first stretch.
  feed.StartPiece(units, found.form_feeds.empty() ? units.size() : found.form_feeds.front(),
                  reader_);
  for (const std::size_t form_feed : found.form_feeds) {
    feed.EndPage(units, form_feed, reader_);
    EndPage();
  }
  feed.EndBlocks(units, units.size(), reader_);
}

void ExchangedBookCheck::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  Read(byte_feed_, bytes, found);
}

void ExchangedBookCheck::AddText(platform::TextView text, const PageAndLineEnds& found) {
  Read(text_feed_, text, found);
}

void ExchangedBookCheck::EndPage() {
  // Counted apart from Take, so that AlreadyExchanged can tell a last page without a form feed: 7
  // pages and 6 form feeds leave one to take.
  ++form_feeds_;
  Take(reader_.EndPage());
}

void ExchangedBookCheck::Take(const PageNumberSighting& page) {
  if (live_) {
    analysis_.Add(page);
    return;
  }
  evidence_.Add(page);
  // False means this page still has to be passed on: the earlier ones are replayed first, so the
  // analysis gets them in book order.
  if (trace_.Add(page)) return;
  trace_.Replay(analysis_);
  analysis_.Add(page);
  live_ = true;
}

bool ExchangedBookCheck::AlreadyExchanged(const BookLayout& layout) {
  // The rest after the last form feed, where the load found it to be a page.
  if (layout.pages > form_feeds_) Take(reader_.EndPage());
  // No reading is claimed exchanged without the evidence.
  if (!live_ && !evidence_.ProvesExchangedAnywhere()) return false;
  trace_.Replay(analysis_);
  const std::optional<PageNumberFindings> findings = analysis_.Finish();
  return findings && findings->already_exchanged;
}

}  // namespace braille
