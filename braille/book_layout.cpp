#include "braille/book_layout.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "braille/text_scans.h"
#include "codec/ascii.h"

namespace braille {

template <typename Unit>
void PageCounter<Unit>::Add(std::basic_string_view<Unit> units) {
  if (units.empty()) return;
  const FormFeedsAndLineEnds found = ScanFormFeedsAndLineEnds(units);
  // A CR LF may be cut in two by the end of the last block.
  const bool joined = (last_ == Unit('\r')) == (units.front() == Unit('\n'));
  crlf_only_ = crlf_only_ && joined && found.crlf_paired;
  last_ = units.back();
  form_feeds_ += found.form_feeds;
  if (found.last_form_feed != std::basic_string_view<Unit>::npos) {
    rest_size_ = 0;
    units.remove_prefix(found.last_form_feed + 1);
  }
  const std::size_t room = std::size(rest_) - rest_size_;
  std::copy_n(units.begin(), std::min(room, units.size()), rest_ + rest_size_);
  rest_size_ += std::min(room, units.size());
}

template <typename Unit>
void PageCounter<Unit>::Finish() {
  if (last_ == Unit('\r')) crlf_only_ = false;
}

template <typename Unit>
std::uint64_t PageCounter<Unit>::Pages() const {
  const std::basic_string_view<Unit> rest(rest_, rest_size_);
  static constexpr Unit kCr[] = {Unit('\r')};
  static constexpr Unit kLf[] = {Unit('\n')};
  static constexpr Unit kCrLf[] = {Unit('\r'), Unit('\n')};
  const bool bare_line_end = rest == std::basic_string_view<Unit>(kCr, 1) ||
                             rest == std::basic_string_view<Unit>(kLf, 1) ||
                             rest == std::basic_string_view<Unit>(kCrLf, 2);
  // A rest of one bare line end after a form feed is not a page; without a
  // form feed the whole text is one page, even one line end alone.
  const bool rest_is_page = !rest.empty() && !(form_feeds_ > 0 && bare_line_end);
  return form_feeds_ + (rest_is_page ? 1 : 0);
}

template class PageCounter<char>;
template class PageCounter<char16_t>;

bool BookScanner::Add(std::string_view block) {
  size_ += block.size();
  if (page_hasher_) page_hasher_->Add(block);
  if (form_ == BookForm::kBytesAreText) {
    // The text is the bytes: they are counted as they are, and need no
    // decoding.
    CountBytes(block);
    return true;
  }
  if (form_ == BookForm::kAsciiBytes) {
    CountBytes(block);
    return CheckBeyondAscii(block);
  }
  text_.clear();
  if (!decoder_.Decode(block, text_)) return false;
  if (!form_) {
    if (!decoder_.Mark()) {
      head_.append(block);  // fewer bytes than the longest mark so far
      return true;
    }
    head_.append(block);
    const bool valid = ChooseForm(head_);
    head_.clear();
    return valid;
  }
  Count(text_);
  return true;
}

std::optional<BookLayout> BookScanner::Finish() {
  text_.clear();
  if (form_ == BookForm::kAsciiBytes) {
    if (!beyond_ascii_decoder_->Finish(text_)) return std::nullopt;
  } else if (form_ != BookForm::kBytesAreText && !decoder_.Finish(text_)) {
    return std::nullopt;
  }
  if (!form_) {
    // A file shorter than a mark: its bytes and its text arrive only now.
    if (!ChooseForm(head_)) return std::nullopt;
  } else if (form_ == BookForm::kDecoded) {
    Count(text_);
  }
  BookLayout layout;
  const ByteOrderMark mark = *decoder_.Mark();
  layout.encoding = mark.encoding;
  layout.text_begin = std::min<std::uint64_t>(mark.length, size_);
  layout.text_end = size_;
  // Part of a unit at the end is no text.
  layout.text_end -= (size_ - layout.text_begin) % UnitSize(layout.encoding);
  if (end_mark_held_) {
    layout.end_mark = true;
    layout.text_end -= UnitSize(layout.encoding);
  }
  layout.form = *form_;
  layout.ansi_code_page = ansi_code_page_;
  layout.fits_ansi_code_page = fits_ansi_code_page_;
  if (form_ == BookForm::kDecoded) {
    text_pages_.Finish();
    layout.pages = text_pages_.Pages();
    layout.crlf_only = text_pages_.CrLfOnly();
    layout.ends_with_lf = text_pages_.EndsWithLf();
  } else {
    byte_pages_.Finish();
    layout.pages = byte_pages_.Pages();
    layout.crlf_only = byte_pages_.CrLfOnly();
    layout.ends_with_lf = byte_pages_.EndsWithLf();
  }
  if (page_hasher_) layout.page_hash = page_hasher_->Finish(layout.pages);
  return layout;
}

bool BookScanner::ChooseForm(std::string_view first_bytes) {
  const ByteOrderMark mark = *decoder_.Mark();
  form_ = BookFormOf(mark.encoding, ansi_code_page_keeps_bytes_);
  if (watcher_) watcher_->Start(*form_);
  const std::string_view body = first_bytes.substr(std::min(mark.length, first_bytes.size()));
  if (fingerprint_ == PageFingerprint::kTaken) {
    page_hasher_.emplace(mark.encoding);
    page_hasher_->Add(body);
  }
  if (form_ == BookForm::kBytesAreText) {
    CountBytes(body);
  } else if (form_ == BookForm::kAsciiBytes) {
    // The text of the first bytes is known already, but the decoder of the
    // characters beyond ASCII must see them too, for a character they cut.
    CountBytes(body);
    beyond_ascii_decoder_.emplace(TextEncoding::kUtf8, ansi_code_page_);
    return CheckBeyondAscii(body);
  } else {
    Count(text_);
  }
  return true;
}

bool BookScanner::CheckBeyondAscii(std::string_view bytes) {
  text_.clear();
  if (!DecodeUtf8ByRuns(
          *beyond_ascii_decoder_, bytes, text_, [](std::string_view) {}, [] {})) {
    return false;
  }
  CheckFit(text_);
  return true;
}

// A kEndMark that ends a piece is held back until more text follows, so that
// neither the count nor the watcher sees the end-of-file mark. The byte 1A is
// the mark in every form that counts bytes: no character of UTF-8 holds it.
void BookScanner::CountBytes(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::exchange(end_mark_held_, false)) CountBytesNow(EndMarkOf(TextEncoding::kUtf8));
  if (bytes.back() == static_cast<char>(kEndMark)) {
    end_mark_held_ = true;
    bytes.remove_suffix(1);
  }
  CountBytesNow(bytes);
}

void BookScanner::CountBytesNow(std::string_view bytes) {
  if (bytes.empty()) return;
  byte_pages_.Add(bytes);
  if (watcher_) watcher_->AddBytes(bytes);
}

void BookScanner::Count(platform::TextView text) {
  if (!text.empty() && std::exchange(end_mark_held_, false))
    CountNow(platform::TextView(&kEndMark, 1));
  if (!text.empty() && text.back() == kEndMark) {
    end_mark_held_ = true;
    text.remove_suffix(1);
  }
  CountNow(text);
}

void BookScanner::CountNow(platform::TextView text) {
  if (text.empty()) return;
  // The watcher first, while the text is fresh from the decoder: measured,
  // its count costs less there.
  if (watcher_) watcher_->AddText(text);
  text_pages_.Add(text);
  CheckFit(text);
}

void BookScanner::CheckFit(platform::TextView text) {
  if (!fits_ansi_code_page_ || ansi_code_page_ == platform::kUtf8CodePage) return;
  // Only the characters beyond ASCII are asked about: ASCII fits every ANSI
  // code page. A surrogate pair that the end of a block cuts in two does not
  // fit, but neither would the pair: no ANSI code page holds characters
  // beyond U+FFFF.
  beyond_ascii_.clear();
  for (std::size_t at = 0; at < text.size();) {
    at += codec::AsciiRun(text.data() + at, text.size() - at);
    for (; at < text.size() && text[at] >= 0x80; ++at) beyond_ascii_.push_back(text[at]);
  }
  if (beyond_ascii_.empty()) return;
  encoded_.clear();
  fits_ansi_code_page_ = platform::EncodeExact(ansi_code_page_, beyond_ascii_, encoded_);
}

std::optional<BookLayout> ScanBook(BookSource& source, std::uint32_t ansi_code_page,
                                   bool ansi_code_page_keeps_bytes, std::size_t block_size,
                                   TextWatcher* watcher, PageFingerprint fingerprint) {
  BookScanner scanner(ansi_code_page, ansi_code_page_keeps_bytes, fingerprint, watcher);
  std::vector<char> block(std::max<std::size_t>(block_size, 1));
  for (std::uint64_t at = 0;;) {
    const std::size_t read = source.ReadAt(at, block);
    if (read == 0) break;
    const std::string_view bytes(block.data(), read);
    if (!scanner.Add(bytes)) return std::nullopt;
    at += read;
  }
  return scanner.Finish();
}

}  // namespace braille
