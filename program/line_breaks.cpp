#include "program/line_breaks.h"

#include "program/text_scans.h"

namespace {

// The first CR or LF from `from` on, or `end`.
const char16_t* FindLineEnd(const char16_t* from, const char16_t* end) {
  // Nearly every character is above CR, which settles it with one compare.
  while (from != end && (*from > u'\r' || (*from != u'\r' && *from != u'\n'))) ++from;
  return from;
}

}  // namespace

void LineBreakNormaliser::Append(platform::TextView piece, LargeText& out) {
  if (piece.empty()) return;
  if (after_cr_) {
    after_cr_ = false;
    if (piece.front() == u'\n') piece.remove_prefix(1);  // the second half of a CR LF
  }
  // A CR at the end may be the first half of a CR LF that the next piece
  // completes: it goes by itself, after the rest.
  const bool cr_at_end = !piece.empty() && piece.back() == u'\r';
  if (cr_at_end) piece.remove_suffix(1);
  if (OnlyCrLfLineEnds(piece)) {
    AppendWhole(piece, out);
  } else {
    AppendByLines(piece, out);
  }
  if (cr_at_end) AppendByLines(u"\r", out);
}

void LineBreakNormaliser::AppendWhole(platform::TextView piece, LargeText& out) {
  if (piece.empty()) return;
  out.append(piece);
  line_count_ += CountUnit(piece, u'\r');
  line_open_ = piece.back() != u'\n';
}

void LineBreakNormaliser::AppendByLines(platform::TextView piece, LargeText& out) {
  const char16_t* at = piece.data();
  const char16_t* const end = at + piece.size();
  while (at != end) {
    const char16_t* const line_end = FindLineEnd(at, end);
    if (line_end != at) {
      out.append(at, line_end);
      line_open_ = true;
      at = line_end;
      if (at == end) break;
    }
    out.append(kLineBreak);
    ++line_count_;
    line_open_ = false;
    const bool cr = *at == u'\r';
    ++at;
    if (cr) {
      if (at == end) {
        after_cr_ = true;
      } else if (*at == u'\n') {
        ++at;
      }
    }
  }
}

void LineBreakNormaliser::Finish(LargeText& out) {
  if (line_open_) {
    out.append(kLineBreak);
    ++line_count_;
    line_open_ = false;
  }
  after_cr_ = false;
}
