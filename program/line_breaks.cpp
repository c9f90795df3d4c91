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
  if (!after_cr_ && OnlyCrLfLineEnds(piece)) {
    // The common case: the line ends are CR LF already, and the piece goes
    // over whole.
    if (piece.empty()) return;
    out.append(piece);
    line_count_ += CountUnit(piece, u'\r');
    line_open_ = piece.back() != u'\n';
    return;
  }
  const char16_t* at = piece.data();
  const char16_t* const end = at + piece.size();
  if (at == end) return;
  if (after_cr_) {
    after_cr_ = false;
    if (*at == u'\n') ++at;  // the second half of a CR LF
  }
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
