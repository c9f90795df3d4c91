// What the load learns of a book in its one pass over the file, so that the
// save can write the pages in exchanged order in a second pass without ever
// holding the book: the encoding, where the text lies, how many pages it has,
// and what the save has to do to the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "braille/book_form.h"
#include "braille/book_io.h"
#include "braille/byte_order_mark.h"
#include "braille/file_decoder.h"
#include "braille/page_hashes.h"
#include "braille/text_decoder.h"
#include "platform/platform.h"

namespace braille {

struct BookLayout {
  TextEncoding encoding = TextEncoding::kAnsi;
  // The text lies in the bytes [text_begin, text_end): after the mark, and
  // before an odd last byte of UTF-16, which is no character, and before an
  // end-of-file mark.
  std::uint64_t text_begin = 0;
  std::uint64_t text_end = 0;
  // The text ended with the end-of-file mark (kEndMark), which is no text
  // and no page: its unit follows text_end.
  bool end_mark = false;
  // The pages of the exchange: a page ends just after a form feed; the text
  // after the last form feed is one more, unless it is empty or nothing but
  // one line end. 0 for an empty text.
  std::uint64_t pages = 0;
  // How the text stands in the bytes.
  BookForm form = BookForm::kBytesAreText;
  // Every line end is CR LF already: no lone CR and no lone LF.
  bool crlf_only = true;
  // The last character of the text is an LF.
  bool ends_with_lf = false;
  // The pages' fingerprint (PageHashes): the save must find the same.
  std::uint64_t page_hash = 0;
  // The ANSI code page the book was read with, and whether it holds every
  // character of the text.
  std::uint32_t ansi_code_page = 0;
  bool fits_ansi_code_page = true;

  bool operator==(const BookLayout&) const = default;
};

// Whether the load takes the pages' fingerprint (BookLayout::page_hash): the
// save needs it to know that it writes the book the load found; a report,
// which writes nothing, does not.
enum class PageFingerprint : bool { kSkipped, kTaken };

// The number of pages and the form of the line ends, learnt from the units
// (bytes or code units) of a text as they come.
template <typename Unit>
class PageCounter {
 public:
  void Add(std::basic_string_view<Unit> units);
  void Finish();

  std::uint64_t Pages() const;
  bool CrLfOnly() const { return crlf_only_; }
  bool EndsWithLf() const { return last_ == Unit('\n'); }

 private:
  // A bare line end is at most two units long.
  static constexpr std::size_t kLongestBareLineEnd = 2;

  std::uint64_t form_feeds_ = 0;
  bool crlf_only_ = true;
  Unit last_ = 0;
  // The start of the text after the last form feed, up to one unit more than
  // a bare line end: only whether it is empty or one bare line end matters.
  Unit rest_[kLongestBareLineEnd + 1] = {};
  std::size_t rest_size_ = 0;
};

// A count beside the load's: it sees the text as the load counts its pages,
// in order, in pieces of any size, without the byte-order mark and without
// an end-of-file mark. Where the
// bytes are the text (BookForm::kBytesAreText, kAsciiBytes) it gets the
// bytes, else the decoded code units.
class TextWatcher {
 public:
  virtual ~TextWatcher() = default;
  // Once, before any text: how the text stands in the bytes.
  virtual void Start(BookForm form) = 0;
  virtual void AddBytes(std::string_view bytes) = 0;
  virtual void AddText(platform::TextView text) = 0;
};

// The load's pass: takes the file's bytes block by block, decodes and checks
// them, and tells the layout; shows the text to `watcher` where one is given.
class BookScanner {
 public:
  BookScanner(std::uint32_t ansi_code_page, bool ansi_code_page_keeps_bytes,
              PageFingerprint fingerprint = PageFingerprint::kTaken, TextWatcher* watcher = nullptr)
      : ansi_code_page_(ansi_code_page),
        ansi_code_page_keeps_bytes_(ansi_code_page_keeps_bytes),
        fingerprint_(fingerprint),
        watcher_(watcher),
        decoder_(ansi_code_page) {}

  // False when the bytes cannot be decoded.
  bool Add(std::string_view block);
  // The layout; nothing when the end of the file cannot be decoded.
  std::optional<BookLayout> Finish();

 private:
  // Chooses the form once the mark is known, and takes the first bytes
  // (the mark included) and their text; false when they are not valid.
  bool ChooseForm(std::string_view first_bytes);
  // Counts the pages of text that is the bytes, or of decoded text.
  void CountBytes(std::string_view bytes);
  void Count(platform::TextView text);
  void CountNow(platform::TextView text);
  void CountBytesNow(std::string_view bytes);
  // UTF-8: checks the characters beyond ASCII, and that they fit.
  bool CheckBeyondAscii(std::string_view bytes);
  void CheckFit(platform::TextView text);

  std::uint32_t ansi_code_page_;
  bool ansi_code_page_keeps_bytes_;
  PageFingerprint fingerprint_;
  TextWatcher* watcher_;
  std::optional<BookForm> form_;  // known with the mark
  std::uint64_t size_ = 0;
  FileDecoder decoder_;
  std::optional<TextDecoder> beyond_ascii_decoder_;  // UTF-8, once the mark is known
  std::optional<PageHasher> page_hasher_;            // once the mark is known, if taken
  std::string head_;                                 // the bytes before the mark is known
  PageCounter<char> byte_pages_;
  PageCounter<char16_t> text_pages_;
  bool fits_ansi_code_page_ = true;
  // The text so far ended with kEndMark, which is counted only once more
  // text follows: at the end it is the end-of-file mark.
  bool end_mark_held_ = false;
  platform::Text text_;          // one block's text
  platform::Text beyond_ascii_;  // its characters beyond ASCII
  std::string encoded_;          // those in the ANSI code page, to see that they fit
};

// The size of the blocks the load reads.
inline constexpr std::size_t kLoadBlockSize = std::size_t{128} << 10;

// The load's pass: reads the book in `source` from its first byte to its
// end, in blocks of `block_size` bytes, showing its text to `watcher` where
// one is given, and returns its layout, its page_hash 0 where the fingerprint
// is skipped; nothing when the bytes cannot be decoded. The source's failures
// pass on.
std::optional<BookLayout> ScanBook(BookSource& source, std::uint32_t ansi_code_page,
                                   bool ansi_code_page_keeps_bytes,
                                   std::size_t block_size = kLoadBlockSize,
                                   TextWatcher* watcher = nullptr,
                                   PageFingerprint fingerprint = PageFingerprint::kTaken);

}  // namespace braille
