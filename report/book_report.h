// What a transcriber checks before a book goes to the embosser: its line
// ends, pages, blank pages, lines per page and characters per line, counted
// in the load's one pass over the file, block by block, in constant memory.
//
// A character is a code point: in a file without a mark whose code page keeps
// bytes, a byte; in UTF-8, a byte that does not continue a character; else a
// code unit of the decoded text, a surrogate pair counting once. Line ends
// are read as the exchange reads them: CR LF is one, a lone CR or LF another.
// Lines are counted within pages: a form feed in the middle of a line ends
// its page, and the two parts are lines of two pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "book/book_form.h"
#include "book/book_layout.h"
#include "book/book_scans.h"
#include "book/byte_order_mark.h"
#include "platform/platform.h"
#include "report/book_shape.h"
#include "report/braille_page_number.h"
#include "report/format_count.h"
#include "report/page_lengths.h"
#include "report/page_number_analysis.h"
#include "report/page_number_feed.h"
#include "report/page_number_findings.h"
#include "report/target_format.h"

namespace braille {

// The kinds of line end a text holds, as bits.
enum LineEndKind : unsigned {
  kNoLineEnd = 0,
  kCrLfLineEnd = 1,
  kCrLineEnd = 2,
  kLfLineEnd = 4,
};

struct BookReport {
  TextEncoding encoding = TextEncoding::kAnsi;
  std::uint32_t ansi_code_page = 0;  // the one the book was read with
  // The kinds of line end on the pages: a rest after the last form feed that
  // is no page has none.
  unsigned line_end_kinds = kNoLineEnd;
  // The pages of the exchange, and how many of them hold nothing but blanks
  // (U+0020), line ends and their form feed.
  std::uint64_t pages = 0;
  std::uint64_t blank_pages = 0;
  bool holds_form_feed = false;
  // The lines of the fewest and of the most on a page: its line ends, plus
  // one where characters other than its form feed follow the last of them.
  // 0 for a book without pages.
  std::uint64_t fewest_lines = 0;
  std::uint64_t most_lines = 0;
  // The characters of the longest line, line ends and form feeds not counted.
  std::uint64_t longest_line = 0;
  // The text ended with an end-of-file mark, which is no page.
  bool end_mark = false;
  // The last page is the rest after the last form feed: no form feed ends it.
  bool last_page_unended = false;
  // The pages longer than the book's full pages, where it has such.
  std::optional<LongPages> long_pages;
  // Where the text of a UTF-16 book holds halves of surrogate pairs alone.
  std::optional<UnpairedSurrogates> unpaired_surrogates;
  // What the Braille page numbers at the top and the bottom of the pages say;
  // nothing where no reading of them is claimed, or they were not read.
  std::optional<PageNumberFindings> page_numbers;
  // What does not fit the target format, where one was given.
  std::optional<FormatFindings> format;

  bool LastPagesMerge() const { return LastPagesMeet(pages, last_page_unended); }

  bool operator==(const BookReport&) const = default;
};

// Whether the exchange writes the book's last sheet: a sheet selection may
// leave it out, and what it leaves out is not embossed.
enum class LastSheet : bool { kLeftOut, kWritten };

// What the exchange tells of the book, from the report.
inline BookShape ShapeOf(const BookReport& report) {
  return {report.pages, report.holds_form_feed, report.last_page_unended, report.long_pages,
          report.unpaired_surrogates};
}

struct ByteMasks;  // report/unit_masks.h

// Whether the count reads the Braille page numbers: the report shows them;
// the exchange, which counts only against a target format, has no use for
// them.
enum class BraillePageNumbers : bool { kSkipped, kRead };

// Which bytes are characters.
enum class ByteCharacters {
  kEveryByte,  // a byte of a code page that keeps bytes
  kUtf8Leads,  // UTF-8: the bytes that do not continue a character
};

// Counts the lines and characters of the pages of a text, unit by unit (bytes
// or UTF-16 code units) as they come. The page count itself is the load's:
// only it knows whether the rest after the last form feed is a page.
//
// Which units are characters: of bytes, as ByteCharacters says; of UTF-16
// code units, each but the second of a surrogate pair.
template <typename Unit>
class PageTally {
 public:
  // The lines and pages that do not fit `format` are counted where it is
  // given.
  explicit PageTally(
      ByteCharacters characters, std::optional<TargetFormat> format = {},
      BraillePageNumbers numbers = BraillePageNumbers::kRead) requires(sizeof(Unit) == 1)
      : characters_(characters), numbers_(NumbersOf(numbers)), format_(CountOf(format)) {}
  explicit PageTally(
      std::optional<TargetFormat> format = {},
      BraillePageNumbers numbers = BraillePageNumbers::kRead) requires(sizeof(Unit) == 2)
      : numbers_(NumbersOf(numbers)), format_(CountOf(format)) {}

  // The next units, and the positions of their form feeds.
  void Add(std::basic_string_view<Unit> units, const PageAndLineEnds& found);
  // Ends the text, which has `pages` pages as the load counted them; the
  // format is counted as `last_sheet` says the exchange writes the book.
  void Finish(std::uint64_t pages, BookReport& report, LastSheet last_sheet = LastSheet::kWritten);

 private:
  // Line and page ends one by one.
  void AddEnds(std::basic_string_view<Unit> units);
  // Where every byte is a character, the bytes go kWideBlock at a time, as
  // masks: the whole blocks of `bytes`, whose form feeds the load found at
  // `form_feeds`; returns where the blocks end.
  std::size_t AddWideBlocks(std::string_view bytes,
                            const std::vector<std::size_t>& form_feeds) requires(sizeof(Unit) == 1);
  // Up to 64 bytes without a form feed at once, given as masks of `width`
  // bits.
  void AddBits(const ByteMasks& masks, std::uint64_t width);
  // The lines that the line ends `ends` of such bytes complete, one by one,
  // for the format; `counted` are those ends that count as line ends.
  void CountFormatLines(std::uint64_t ends, std::uint64_t counted);
  void AddLine(std::basic_string_view<Unit> run);
  void TakeLineEnd(Unit unit);
  void TakeCrLf();
  void EndLine();
  void EndPage();
  std::uint64_t CharactersIn(std::basic_string_view<Unit> run);
  // `count` halves of surrogate pairs without their other half in the line
  // being counted.
  void TakeUnpaired(std::uint64_t count);
  static std::optional<FormatCount> CountOf(const std::optional<TargetFormat>& format) {
    return format ? std::optional<FormatCount>(*format) : std::nullopt;
  }

  // The Braille page numbers: each page's as it ends, and what they say;
  // where bytes are counted 64 at a time, the lines the reader needs.
  struct PageNumbers {
    PageNumberReader reader;
    PageNumberFeed feed;
    PageNumberAnalysis analysis;
  };
  static std::optional<PageNumbers> NumbersOf(BraillePageNumbers numbers) {
    return numbers == BraillePageNumbers::kRead ? std::optional<PageNumbers>(std::in_place)
                                                : std::nullopt;
  }

  ByteCharacters characters_ = ByteCharacters::kEveryByte;  // of bytes
  unsigned page_line_end_kinds_ = kNoLineEnd;               // of the pages that a form feed ended
  unsigned line_end_kinds_ = kNoLineEnd;                    // since the last form feed
  bool after_cr_ = false;  // the last unit was a CR, which an LF may complete
  Unit last_ = 0;          // the last unit, for a surrogate pair cut by a block's end
  std::uint64_t form_feeds_ = 0;
  // The page being counted.
  std::uint64_t line_ends_ = 0;
  std::uint64_t line_length_ = 0;  // the characters after its last line end
  bool page_blank_ = true;
  // The pages ended so far.
  std::uint64_t blank_pages_ = 0;
  std::uint64_t fewest_lines_ = UINT64_MAX;
  std::uint64_t most_lines_ = 0;
  std::uint64_t longest_line_ = 0;
  PageLengths page_lengths_;
  std::optional<UnpairedSurrogates> unpaired_;  // of UTF-16, where there are such
  std::optional<PageNumbers> numbers_;          // where they are read
  std::optional<FormatCount> format_;
};

// The report's count, beside the load's: it watches the text as the load's
// BookScanner reads it, bytes or decoded code units, and counts. Where every
// byte is a character, it takes the form feeds the load found.
class BookReportScanner : public TextWatcher {
 public:
  // Where `format` is given, the report tells what does not fit it; the
  // Braille page numbers are read where `numbers` says so.
  explicit BookReportScanner(std::optional<TargetFormat> format = std::nullopt,
                             BraillePageNumbers numbers = BraillePageNumbers::kRead)
      : format_(format), numbers_(numbers) {}

  void Start(BookForm form) override;
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override;
  void AddText(platform::TextView text, const PageAndLineEnds& found) override;

  // The report of the book whose layout the load learnt while the scanner
  // watched; its format counted as `last_sheet` says the exchange writes it.
  BookReport Finish(const BookLayout& layout, LastSheet last_sheet = LastSheet::kWritten);

 private:
  // The tally of the form the load chose: of the bytes, or of the text;
  // nothing before the load has chosen.
  std::variant<std::monostate, PageTally<char>, PageTally<char16_t>> tally_;
  std::optional<TargetFormat> format_;
  BraillePageNumbers numbers_;
};

}  // namespace braille
