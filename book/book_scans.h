// The load's count of a text in each of its forms (BookForm): BookScanner
// chooses one once the byte-order mark is known. Each counts the pages and
// the line ends of the text it sees, takes the pages' fingerprint where the
// load asks for it, and shows the text to the watcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "book/book_form.h"
#include "book/byte_order_mark.h"
#include "book/page_hashes.h"
#include "book/page_rule.h"
#include "book/text_decoder.h"
#include "book/unicode_braille.h"
#include "platform/platform.h"

namespace braille {

// A count beside the load's: it sees the text as the load counts its pages,
// in order, in pieces of any size, without the byte-order mark and without
// an end-of-file mark. Where the bytes are the text (BookForm::kBytesAreText,
// kAsciiBytes) it gets the bytes, else the decoded code units; with each
// piece the positions of its form feeds, as the load found them.
class TextWatcher {
 public:
  virtual ~TextWatcher() = default;
  // Before any text: how the text stands in the bytes. Called once more
  // where the load reads the book again from its start in another form
  // (unicode_braille.h): the watcher then forgets every text it was shown.
  virtual void Start(BookForm form) = 0;
  virtual void AddBytes(std::string_view bytes, const PageAndLineEnds& found) = 0;
  virtual void AddText(platform::TextView text, const PageAndLineEnds& found) = 0;
  // Whether the watcher reads the LFs, CRs and halves of surrogate pairs of
  // the pieces (PageAndLineEnds): the load counts them only then.
  virtual bool ReadsLineFeeds() const { return false; }
};

// The number of pages and the form of the line ends, learnt from the units
// (bytes or code units) of a text as they come, with their form feeds.
template <typename Unit>
class PageCounter {
 public:
  void Add(std::basic_string_view<Unit> units, const PageAndLineEnds& found);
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

// What a scan learnt of the text.
struct TextFindings {
  std::uint64_t pages = 0;
  bool crlf_only = true;
  bool ends_with_lf = false;
  bool fits_ansi_code_page = true;
  // The text ended with an end-of-file mark, which was held back.
  bool end_mark = false;
  // The pages' fingerprint, where it is taken.
  std::optional<std::uint64_t> page_hash;
};

// The units of a text counted as they come: an end-of-file mark (kEndMark)
// at the end of a piece is held back until more text follows, so that
// neither the count, the fingerprint nor the watcher sees the end-of-file
// mark.
template <typename Unit>
class UnitCount {
 public:
  // `hashed`: the encoding of text that is its bytes where the fingerprint
  // is taken from the form feeds found here; nothing where it is skipped or
  // taken elsewhere.
  UnitCount(std::optional<TextEncoding> hashed, TextWatcher* watcher)
      : watcher_(watcher), line_feeds_read_(watcher != nullptr && watcher->ReadsLineFeeds()) {
    if (hashed) hasher_.emplace(*hashed);
  }

  void Add(std::basic_string_view<Unit> units);
  TextFindings Finish();
  // Of bytes, from now on: whether the count looks for a byte beyond ASCII.
  void LookBeyondAscii(BeyondAscii look) { beyond_ascii_ = look; }
  // Whether a byte it looked at was beyond ASCII.
  bool BeyondAsciiSeen() const { return beyond_ascii_seen_; }

 private:
  void AddNow(std::basic_string_view<Unit> units);

  std::optional<PageHasher> hasher_;
  TextWatcher* watcher_;
  bool line_feeds_read_;  // by the watcher
  PageCounter<Unit> pages_;
  PageAndLineEnds found_;  // of the piece at hand
  bool end_mark_held_ = false;
  BeyondAscii beyond_ascii_ = BeyondAscii::kSkipped;
  bool beyond_ascii_seen_ = false;
};

// Whether the characters beyond ASCII of a text fit the ANSI code page.
class FitCheck {
 public:
  explicit FitCheck(std::uint32_t ansi_code_page) : ansi_code_page_(ansi_code_page) {}
  void Check(platform::TextView text);
  bool Fits() const { return fits_; }

 private:
  std::uint32_t ansi_code_page_;
  bool fits_ = true;
  platform::Text beyond_ascii_;  // the characters of a piece beyond ASCII
  std::string encoded_;          // those in the ANSI code page, to see that they fit
};

// BookForm::kBytesAreText: the bytes are counted as they are and need no
// decoding.
class BytesScan {
 public:
  // `hashed` as UnitCount's.
  BytesScan(std::optional<TextEncoding> hashed, TextWatcher* watcher) : count_(hashed, watcher) {}
  bool Add(std::string_view bytes) {
    count_.Add(bytes);
    return true;
  }
  std::optional<TextFindings> Finish() { return count_.Finish(); }
  // From now on: whether the scan looks for a byte beyond ASCII; and whether
  // a byte it looked at was.
  void LookBeyondAscii(BeyondAscii look) { count_.LookBeyondAscii(look); }
  bool BeyondAsciiSeen() const { return count_.BeyondAsciiSeen(); }

 private:
  UnitCount<char> count_;
};

// BookForm::kAsciiBytes, UTF-8: the bytes are counted as they are, and only
// the characters beyond ASCII are decoded, to check them and to see that
// they fit the ANSI code page.
class Utf8Scan {
 public:
  Utf8Scan(std::uint32_t ansi_code_page, std::optional<TextEncoding> hashed, TextWatcher* watcher)
      : count_(hashed, watcher),
        decoder_(TextEncoding::kUtf8, ansi_code_page),
        fit_(ansi_code_page) {}
  // False when the bytes are not valid UTF-8.
  bool Add(std::string_view bytes);
  std::optional<TextFindings> Finish();

 private:
  UnitCount<char> count_;
  TextDecoder decoder_;
  FitCheck fit_;
  platform::Text beyond_ascii_;  // the characters of a piece beyond ASCII
};

// A book without a mark read as Unicode Braille (unicode_braille.h), in
// BookForm::kAsciiBytes: the bytes are counted as they are, and checked to
// be UTF-8 whose characters beyond ASCII are all Braille patterns, without
// decoding them.
class UnicodeBrailleScan {
 public:
  UnicodeBrailleScan(std::uint32_t ansi_code_page, std::optional<TextEncoding> hashed,
                     TextWatcher* watcher);
  // False once the bytes rule Unicode Braille out.
  bool Add(std::string_view bytes) {
    count_.Add(bytes);
    return patterns_.Add(bytes);
  }
  // Nothing where the end rules Unicode Braille out.
  std::optional<TextFindings> Finish();

 private:
  UnitCount<char> count_;
  BraillePatternCheck patterns_;
  // The ANSI code page holds every Braille pattern, and so every character
  // of the text (only UTF-8 does).
  bool fits_ansi_code_page_;
};

// BookForm::kDecoded: the decoded text is counted; the fingerprint is taken
// of the bytes, whose form feeds the hasher finds itself.
class DecodedScan {
 public:
  DecodedScan(std::uint32_t ansi_code_page, std::optional<TextEncoding> hashed,
              TextWatcher* watcher)
      : count_(std::nullopt, watcher), fit_(ansi_code_page) {
    if (hashed) hasher_.emplace(*hashed);
  }
  // The bytes of a piece and their text.
  void Add(std::string_view bytes, platform::TextView text);
  std::optional<TextFindings> Finish();

 private:
  std::optional<PageHasher> hasher_;
  UnitCount<char16_t> count_;
  FitCheck fit_;
};

}  // namespace braille
