#include "braille/book_layout.h"

#include <algorithm>

#include "braille/text_scans.h"

template <typename Unit>
void PageCounter<Unit>::Add(std::basic_string_view<Unit> units) {
  if (units.empty()) return;
  if (crlf_only_) {
    // A CR LF may be cut in two by the end of the last block.
    const bool joined = (last_ == Unit('\r')) == (units.front() == Unit('\n'));
    crlf_only_ = joined && CrLfPairedWithin(units);
  }
  last_ = units.back();
  form_feeds_ += CountUnit(units, Unit(kFormFeed));
  const std::size_t last_form_feed = units.rfind(Unit(kFormFeed));
  if (last_form_feed != std::basic_string_view<Unit>::npos) {
    rest_size_ = 0;
    units.remove_prefix(last_form_feed + 1);
  }
  const std::size_t room = kRestKept - rest_size_;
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
  if (bytes_are_text_.value_or(false)) {
    // The text is the bytes: they are counted as they are, and need no
    // decoding.
    byte_pages_.Add(block);
    return true;
  }
  text_.clear();
  if (!decoder_.Decode(block, text_)) return false;
  if (!decoder_.Mark()) {
    head_.append(block);  // fewer bytes than the longest mark so far
    return true;
  }
  if (!bytes_are_text_) {
    bytes_are_text_ =
        decoder_.Mark()->encoding == TextEncoding::kAnsi && ansi_code_page_keeps_bytes_;
    if (*bytes_are_text_) byte_pages_.Add(head_);
    head_.clear();
  }
  if (*bytes_are_text_) {
    byte_pages_.Add(block);
  } else {
    Count(text_);
  }
  return true;
}

std::optional<BookLayout> BookScanner::Finish() {
  text_.clear();
  if (!bytes_are_text_.value_or(false) && !decoder_.Finish(text_)) return std::nullopt;
  BookLayout layout;
  const ByteOrderMark mark = *decoder_.Mark();
  layout.encoding = mark.encoding;
  layout.text_begin = std::min<std::uint64_t>(mark.length, size_);
  layout.text_end = size_;
  if (layout.encoding == TextEncoding::kUtf16LittleEndian ||
      layout.encoding == TextEncoding::kUtf16BigEndian) {
    layout.text_end -= (size_ - layout.text_begin) % 2;
  }
  layout.bytes_are_text = mark.encoding == TextEncoding::kAnsi && ansi_code_page_keeps_bytes_;
  if (layout.bytes_are_text) {
    byte_pages_.Add(head_);  // a file shorter than a mark arrives only now
    byte_pages_.Finish();
    layout.pages = byte_pages_.Pages();
    layout.crlf_only = byte_pages_.CrLfOnly();
  } else {
    Count(text_);
    text_pages_.Finish();
    layout.pages = text_pages_.Pages();
    layout.crlf_only = text_pages_.CrLfOnly();
    layout.fits_ansi_code_page = fits_ansi_code_page_;
  }
  return layout;
}

void BookScanner::Count(platform::TextView text) {
  text_pages_.Add(text);
  // A surrogate pair that the end of a block cuts in two does not fit, but
  // neither would the pair: no ANSI code page holds characters beyond U+FFFF.
  if (fits_ansi_code_page_ && ansi_code_page_ != platform::kUtf8CodePage && !text.empty()) {
    encoded_.clear();
    fits_ansi_code_page_ = platform::EncodeExact(ansi_code_page_, text, encoded_);
  }
}

std::optional<BookLayout> ScanBook(std::string_view bytes, std::uint32_t ansi_code_page,
                                   bool ansi_code_page_keeps_bytes) {
  BookScanner scanner(ansi_code_page, ansi_code_page_keeps_bytes);
  if (!scanner.Add(bytes)) return std::nullopt;
  return scanner.Finish();
}
