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
#include <utility>
#include <variant>

#include "book/book_form.h"
#include "book/book_io.h"
#include "book/book_scans.h"
#include "book/byte_order_mark.h"
#include "book/code_page.h"
#include "book/file_decoder.h"
#include "book/page_hashes.h"
#include "book/text_decoder.h"
#include "book/unicode_braille.h"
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
  // The pages of the exchange, by the page rule (page_rule.h); 0 for an
  // empty text.
  std::uint64_t pages = 0;
  // How the text stands in the bytes.
  BookForm form = BookForm::kBytesAreText;
  // Every line end is CR LF already: no lone CR and no lone LF.
  bool crlf_only = true;
  // The last character of the text is an LF.
  bool ends_with_lf = false;
  // The ANSI code page the book was read with, and whether it holds every
  // character of the text.
  std::uint32_t ansi_code_page = 0;
  bool fits_ansi_code_page = true;

  bool operator==(const BookLayout&) const = default;
};

// Whether the book is Unicode Braille without a byte-order mark
// (unicode_braille.h): read, counted and written again as UTF-8, no mark.
constexpr bool IsUnicodeBrailleWithoutMark(const BookLayout& layout) {
  return layout.encoding == TextEncoding::kUtf8WithoutMark;
}

// A book as the load found it for a save: its layout and the pages'
// fingerprint (PageHashes), which the save must find again to know that it
// writes the book the load found.
struct FingerprintedLayout {
  BookLayout layout;
  std::uint64_t page_hash = 0;

  bool operator==(const FingerprintedLayout&) const = default;
};

// Whether the load takes the pages' fingerprint: the save needs it; a
// report, which writes nothing, does not.
enum class PageFingerprint : bool { kSkipped, kTaken };

// The size of the blocks the load reads.
inline constexpr std::size_t kLoadBlockSize = std::size_t{128} << 10;

// How the load reads a book.
struct LoadOptions {
  // The code page of a text without a mark.
  CodePage ansi_code_page;
  // Shown the text where one is given.
  TextWatcher* watcher = nullptr;
  // The blocks the book is read in: a book smaller than them is read in one
  // block of its own size.
  std::size_t block_size = kLoadBlockSize;
};

// The load's pass: takes the file's bytes block by block, decodes and checks
// them, and tells the layout. It chooses the scan of the book's form once
// the byte-order mark is known. A book without a mark may have to be read
// again from its start in another form (unicode_braille.h): the scanner then
// asks for it (TakeStartAgain) and forgets what it read, and the watcher is
// started anew.
class BookScanner {
 public:
  BookScanner(const LoadOptions& options, PageFingerprint fingerprint)
      : options_(options), fingerprint_(fingerprint), decoder_(options.ansi_code_page.number) {}

  // False when the bytes cannot be decoded.
  bool Add(std::string_view block);
  // The layout; nothing when the end of the file cannot be decoded, or when
  // the scanner wants the book again from its start.
  std::optional<BookLayout> Finish();
  // The pages' fingerprint after Finish, where it is taken.
  std::optional<std::uint64_t> page_hash() const { return page_hash_; }

  // After Add or Finish: whether the scanner has chosen another reading and
  // wants the book again from its first byte, which the next Add then takes.
  // Tells it once.
  bool TakeStartAgain() { return std::exchange(start_again_, false); }
  // Whether the scanner may still want the book from its start again.
  bool MayStartAgain() const;

 private:
  // Chooses the scan once the mark is known, and gives it the first bytes
  // (the mark included) and their text; false when they are not valid.
  bool ChooseScan(std::string_view first_bytes);
  // The encoding the book is read in.
  TextEncoding Encoding() const;
  // Whether the book has no mark and every byte so far is ASCII.
  bool AsciiSoFar() const;
  // Where the book is ASCII so far, the first byte beyond ASCII decides
  // (unicode_braille.h): a scan of decoded text looks at the bytes before it
  // takes them (true where the book is read again from its start), a scan
  // of bytes after it took them and found a byte beyond ASCII among them.
  bool StartsUnicodeBrailleBeforeScan(std::string_view bytes);
  void StartsUnicodeBrailleAfterScan(std::string_view bytes);
  // True where the first byte beyond ASCII among `bytes` may begin a Braille
  // pattern: the book is read again from its start as UTF-8. Where there is
  // one and it cannot, the book is in the ANSI code page.
  bool StartsUnicodeBraille(std::string_view bytes);
  // Gives `scan`, which reads a book without a mark as Unicode Braille, the
  // next bytes; starts again in the ANSI code page where they rule Unicode
  // Braille out.
  void AddUnicodeBraille(UnicodeBrailleScan& scan, std::string_view bytes);
  // Forgets what was read, so that the book is read from its start again,
  // as `reading` says.
  void StartAgain(MarklessReading reading);

  LoadOptions options_;
  PageFingerprint fingerprint_;
  MarklessReading reading_ = MarklessReading::kAsciiSoFar;
  bool start_again_ = false;
  std::optional<std::uint64_t> page_hash_;
  std::uint64_t size_ = 0;
  // Decodes the bytes until the mark is known, and after it where the text
  // is decoded.
  FileDecoder decoder_;
  std::string head_;     // the bytes before the mark is known
  platform::Text text_;  // one block's text
  // Nothing until the mark is known.
  std::variant<std::monostate, BytesScan, Utf8Scan, UnicodeBrailleScan, DecodedScan> scan_;
};

// The load's pass: reads the book in `stream` from its first byte to its
// end, as `options` say, and returns its layout; nothing when the bytes
// cannot be decoded. Where the scanner asks for the book again from its
// start, the stream is rewound (BookStream::Rewind); once it cannot, the
// stream is told that its start is not needed again. `size`, where it is known (a regular file),
// sizes the block to the book. The stream's failures pass on. ScanBook takes no fingerprint, for a
// report; ScanBookForSave takes it, for the save.
std::optional<BookLayout> ScanBook(BookStream& stream, const LoadOptions& options,
                                   std::optional<std::uint64_t> size = std::nullopt);
std::optional<FingerprintedLayout> ScanBookForSave(
    BookStream& stream, const LoadOptions& options,
    std::optional<std::uint64_t> size = std::nullopt);

}  // namespace braille
