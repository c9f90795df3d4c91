/*
 * Counts the pages and line ends of a text that comes in pieces, and sums up at the end what was
 * learnt in one TextFindings. Each scan hands its pieces to a UnitCount, which holds back an
 * end-of-file mark, searches the rest and passes the form feeds it found to the page counter, the
 * hasher and the watcher. The scans differ in how they check the encoding and the fit to the ANSI
 * code page. Pieces must come in text order, and Finish follows the last one.
 */
#include "book/book_scans.h"

#include <algorithm>
#include <iterator>

#include "codec/ascii.h"

namespace braille {

template <typename Unit>
void PageCounter<Unit>::Add(std::basic_string_view<Unit> units, const PageAndLineEnds& found) {
  if (units.empty()) return;
  // A CR LF may be cut in two by the end of the last piece.
  const bool joined = (last_ == Unit('\r')) == (units.front() == Unit('\n'));
  // After "a\r" a piece "\nb" keeps the flag, while "b" clears it, and so does "\nb" after "a". As
  // last_ starts as 0, an LF that opens the text counts as bare.
  crlf_only_ = crlf_only_ && joined && found.crlf_paired;
  last_ = units.back();
  form_feeds_ += found.form_feeds.size();
  if (!found.form_feeds.empty()) {
    rest_size_ = 0;
    // The positions count from the start of this piece: in "a\fb\f\r\n" the last form feed is at
    // 3, so four units go and "\r\n" is the rest.
    units.remove_prefix(found.form_feeds.back() + 1);
  }
  const std::size_t room = std::size(rest_) - rest_size_;
  std::copy_n(units.begin(), std::min(room, units.size()), rest_ + rest_size_);
  rest_size_ += std::min(room, units.size());
}

template <typename Unit>
void PageCounter<Unit>::Finish() {
  // Add leaves a CR at the end of a piece open, as its LF may still come. At the end of the text
  // none can.
  if (last_ == Unit('\r')) crlf_only_ = false;
}

template <typename Unit>
std::uint64_t PageCounter<Unit>::Pages() const {
  const bool rest_is_page =
      RestIsPage(std::basic_string_view<Unit>(rest_, rest_size_), form_feeds_ > 0);
  return form_feeds_ + (rest_is_page ? 1 : 0);
}

// The member functions are defined in this source file, so other files can link only to the unit
// types instantiated here.
template class PageCounter<char>;
template class PageCounter<char16_t>;

template <typename Unit>
void UnitCount<Unit>::Add(std::basic_string_view<Unit> units) {
  // An empty piece must leave before the held mark is released, since no text has followed it yet.
  if (units.empty()) return;
  static constexpr Unit kHeldMark[] = {Unit(kEndMark)};
  // More text has come, so the held mark was text: "a\x1A" and then "b" are counted as "a", "\x1A"
  // and "b".
  if (std::exchange(end_mark_held_, false)) AddNow({kHeldMark, 1});
  if (units.back() == Unit(kEndMark)) {
    end_mark_held_ = true;
    units.remove_suffix(1);
  }
  AddNow(units);
}

template <typename Unit>
void UnitCount<Unit>::AddNow(std::basic_string_view<Unit> units) {
  if (units.empty()) return;
  constexpr auto kLooked = BeyondAscii::kLooked;
  // The choices are template arguments, so they are made once for a piece and not for each unit.
  if (beyond_ascii_ == kLooked && line_feeds_read_) {
    ScanPageAndLineEnds<LineFeedCount::kCounted, kLooked>(units, found_);
  } else if (beyond_ascii_ == kLooked) {
    ScanPageAndLineEnds<LineFeedCount::kSkipped, kLooked>(units, found_);
  } else if (line_feeds_read_) {
    ScanPageAndLineEnds<LineFeedCount::kCounted>(units, found_);
  } else {
    ScanPageAndLineEnds<LineFeedCount::kSkipped>(units, found_);
  }
  // The positions in found_ belong to these units alone: the next piece reuses found_.
  pages_.Add(units, found_);
  beyond_ascii_seen_ = beyond_ascii_seen_ || found_.holds_beyond_ascii;
  if constexpr (sizeof(Unit) == 1) {
    if (hasher_) hasher_->AddFound(units, found_.form_feeds);
    if (watcher_) watcher_->AddBytes(units, found_);
  } else {
    if (watcher_) watcher_->AddText(units, found_);
  }
}

template <typename Unit>
TextFindings UnitCount<Unit>::Finish() {
  // This must come before CrLfOnly is read, as it settles a CR at the very end.
  pages_.Finish();
  TextFindings findings;
  findings.pages = pages_.Pages();
  findings.crlf_only = pages_.CrLfOnly();
  findings.ends_with_lf = pages_.EndsWithLf();
  findings.end_mark = end_mark_held_;
  if (hasher_) findings.page_hash = hasher_->Finish(findings.pages);
  return findings;
}

template class UnitCount<char>;
template class UnitCount<char16_t>;

void FitCheck::Check(platform::TextView text) {
  // One character that does not fit decides for the whole text, so later pieces need no check.
  // UTF-8 can encode every character.
  if (!fits_ || ansi_code_page_ == platform::kUtf8CodePage) return;
  // Only the characters beyond ASCII are asked about: ASCII fits every ANSI
  // code page. A surrogate pair that the end of a piece cuts in two does not
  // fit, but neither would the pair: no ANSI code page holds characters
  // beyond U+FFFF.
  beyond_ascii_.clear();
  for (std::size_t at = 0; at < text.size();) {
    at += codec::AsciiRun(text.data() + at, text.size() - at);
    for (; at < text.size() && text[at] >= 0x80; ++at) beyond_ascii_.push_back(text[at]);
  }
  if (beyond_ascii_.empty()) return;
  encoded_.clear();
  fits_ = platform::EncodeExact(ansi_code_page_, beyond_ascii_, encoded_);
}

bool Utf8Scan::Add(std::string_view bytes) {
  count_.Add(bytes);
  beyond_ascii_.clear();
  if (!DecodeUtf8ByRuns(
          decoder_, bytes, beyond_ascii_, [](std::string_view) {}, [] {})) {
    return false;
  }
  fit_.Check(beyond_ascii_);
  return true;
}

std::optional<TextFindings> Utf8Scan::Finish() {
  beyond_ascii_.clear();
  // A text that ends inside a character is refused here, before any findings are made.
  if (!decoder_.Finish(beyond_ascii_)) return std::nullopt;
  TextFindings findings = count_.Finish();
  findings.fits_ansi_code_page = fit_.Fits();
  return findings;
}

UnicodeBrailleScan::UnicodeBrailleScan(std::uint32_t ansi_code_page,
                                       std::optional<TextEncoding> hashed, TextWatcher* watcher)
    : count_(hashed, watcher) {
  // All patterns are tried once here, so Add need not check the fit of any piece.
  platform::Text patterns;
  for (char16_t pattern = kFirstBraillePattern; pattern <= kLastBraillePattern; ++pattern) {
    patterns.push_back(pattern);
  }
  FitCheck fit(ansi_code_page);
  fit.Check(patterns);
  fits_ansi_code_page_ = fit.Fits();
}

std::optional<TextFindings> UnicodeBrailleScan::Finish() {
  if (!patterns_.Finish()) return std::nullopt;
  TextFindings findings = count_.Finish();
  findings.fits_ansi_code_page = fits_ansi_code_page_;
  return findings;
}

void DecodedScan::Add(std::string_view bytes, platform::TextView text) {
  if (hasher_) hasher_->Add(bytes);
  count_.Add(text);
  fit_.Check(text);
}

std::optional<TextFindings> DecodedScan::Finish() {
  TextFindings findings = count_.Finish();
  findings.fits_ansi_code_page = fit_.Fits();
  // The hasher needs the number of pages, which only the count of the decoded text gives.
  if (hasher_) findings.page_hash = hasher_->Finish(findings.pages);
  return findings;
}

}  // namespace braille
