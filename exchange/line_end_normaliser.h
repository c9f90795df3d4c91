// The line ends of a text made uniform: CR LF, a lone CR and a lone LF each
// end one line and become CR LF; LF followed by CR is two line ends. The text
// arrives piece by piece, and a CR LF that the end of a piece cuts in two is
// still one line end.
//
// A line end goes out only when the next character comes, so that the end of
// the text can still leave out the last one: the output file has no line end
// after its last line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "book/text_scans.h"

namespace braille {

template <typename Unit>
class LineEndNormaliser {
 public:
  using View = std::basic_string_view<Unit>;

  // Appends the next piece to `out` with its line ends as CR LF.
  template <typename Out>
  void Append(View piece, Out& out) {
    if (piece.empty()) return;
    if (after_cr_) {
      after_cr_ = false;
      if (piece.front() == Unit('\n')) piece.remove_prefix(1);  // the second half of a CR LF
      if (piece.empty()) return;
    }
    // A piece whose line ends are CR LF already, and that does not end in
    // the middle of one, goes over in one copy: nearly every piece of a book.
    if (piece.front() != Unit('\n') && piece.back() != Unit('\r') && CrLfPairedWithin(piece)) {
      PutPendingLineEnd(out);
      if (piece.size() >= 2 && piece.ends_with(kCrLf)) {
        out.append(piece.data(), piece.size() - 2);
        line_end_pending_ = true;
      } else {
        out.append(piece.data(), piece.size());
      }
      line_open_ = !line_end_pending_;
      return;
    }
    AppendByLines(piece, out);
  }

  // Ends the text, ready for the next. With `put_line_end`, the last line
  // ends with a line end, whether it had one or not; without, it has none.
  template <typename Out>
  void Finish(bool put_line_end, Out& out) {
    const bool line_end_due = line_end_pending_ || line_open_;
    line_end_pending_ = line_open_ = after_cr_ = false;
    if (line_end_due && put_line_end) out.append(kCrLf.data(), kCrLf.size());
  }

 private:
  static constexpr Unit kCrLfUnits[] = {Unit('\r'), Unit('\n')};
  static constexpr View kCrLf{kCrLfUnits, 2};

  template <typename Out>
  void PutPendingLineEnd(Out& out) {
    if (line_end_pending_) {
      out.append(kCrLf.data(), kCrLf.size());
      line_end_pending_ = false;
    }
  }

  // The first `unit` from `at` on, or `end`.
  static const Unit* Find(const Unit* at, const Unit* end, Unit unit) {
    if constexpr (sizeof(Unit) == 1) {
      const void* const found = std::memchr(at, unit, static_cast<std::size_t>(end - at));
      return found == nullptr ? end : static_cast<const Unit*>(found);
    } else {
      const std::size_t found = FindUnit(View(at, static_cast<std::size_t>(end - at)), unit);
      return found == View::npos ? end : at + found;
    }
  }

  template <typename Out>
  void AppendByLines(View piece, Out& out) {
    // Written in place: every unit of the piece gives two at most, and the
    // line end that waits two more.
    const std::size_t start = out.size();
    out.resize(start + 2 * piece.size() + 2);
    Unit* to = out.data() + start;
    const auto put_pending_line_end = [&] {
      if (line_end_pending_) {
        *to++ = Unit('\r');
        *to++ = Unit('\n');
        line_end_pending_ = false;
      }
    };

    const Unit* at = piece.data();
    const Unit* const end = at + piece.size();
    // Where the next CR and the next LF stand, each looked for again only
    // once it is passed: a file with one kind of line end is scanned once
    // for each kind.
    const Unit* next_cr = Find(at, end, Unit('\r'));
    const Unit* next_lf = Find(at, end, Unit('\n'));
    while (at != end) {
      const Unit* const line_end = std::min(next_cr, next_lf);
      if (line_end != at) {
        put_pending_line_end();
        to = std::copy(at, line_end, to);
        line_open_ = true;
        at = line_end;
        if (at == end) break;
      }
      put_pending_line_end();
      line_end_pending_ = true;
      line_open_ = false;
      const bool cr = *at == Unit('\r');
      ++at;
      if (cr) {
        if (at == end) {
          after_cr_ = true;
        } else if (*at == Unit('\n')) {
          ++at;
        }
      }
      if (next_cr < at) next_cr = Find(at, end, Unit('\r'));
      if (next_lf < at) next_lf = Find(at, end, Unit('\n'));
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
  }

  bool after_cr_ = false;          // an LF next belongs to the CR before it
  bool line_open_ = false;         // characters since the last line end
  bool line_end_pending_ = false;  // a line end waits for the next character
};

}  // namespace braille
