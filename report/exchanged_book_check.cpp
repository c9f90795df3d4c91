#include "report/exchanged_book_check.h"

#include <bit>
#include <cstddef>
#include <optional>

#include "report/page_number_findings.h"
#include "report/unit_masks.h"

namespace braille {
void ExchangedBookCheck::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  feed_.StartPiece(bytes, found.form_feeds.empty() ? bytes.size() : found.form_feeds.front(),
                   reader_);
  for (const std::size_t form_feed : found.form_feeds) {
    feed_.EndPage(bytes, form_feed, reader_);
    EndPage();
  }
  feed_.EndBlocks(bytes, bytes.size(), reader_);
}

void ExchangedBookCheck::AddText(platform::TextView text, const PageAndLineEnds&) {
  std::size_t line_start = 0;
  const auto take = [&](std::size_t end) {
    if (end > line_start) reader_.Add(text.substr(line_start, end - line_start));
    if (text[end] == u'\f') {
      EndPage();
    } else {
      reader_.EndLine();
    }
    line_start = end + 1;
  };
  std::size_t at = 0;
  for (; at + kMaskBlock <= text.size(); at += kMaskBlock) {
    for (std::uint32_t ends = LineAndPageEnds(text.data() + at); ends != 0; ends &= ends - 1) {
      take(at + static_cast<std::size_t>(std::countr_zero(ends)));
    }
  }
  for (; at < text.size(); ++at) {
    if (IsLineOrPageEnd(text[at])) take(at);
  }
  if (text.size() > line_start) reader_.Add(text.substr(line_start));
}

void ExchangedBookCheck::EndPage() {
  ++form_feeds_;
  Take(reader_.EndPage());
}

void ExchangedBookCheck::Take(const PageNumberSighting& page) {
  if (live_) {
    analysis_.Add(page);
    return;
  }
  evidence_.Add(page);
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
