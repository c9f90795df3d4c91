#include "report/book_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codec/cp1252.h"
#include "testing/book_report_printer.h"
#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

constexpr std::uint32_t k1252 = codec::kCodePage1252;
constexpr CodePage kKeeping{k1252, true};
constexpr unsigned kCrLf = kCrLfLineEnd;
constexpr unsigned kCr = kCrLineEnd;
constexpr unsigned kLf = kLfLineEnd;

struct Counts {
  unsigned line_ends;
  std::uint64_t pages;
  std::uint64_t blank_pages;
  std::uint64_t fewest_lines;
  std::uint64_t most_lines;
  std::uint64_t longest_line;
  bool holds_form_feed;
  bool end_mark = false;
  bool last_page_unended = false;  // the rest after the last form feed is a page
  std::optional<UnpairedSurrogates> unpaired = std::nullopt;
};

// The report with `counts`, of a book in `encoding` read with 1252.
BookReport ReportWith(const Counts& counts, TextEncoding encoding) {
  BookReport report;
  report.encoding = encoding;
  report.ansi_code_page = k1252;
  report.line_end_kinds = counts.line_ends;
  report.pages = counts.pages;
  report.blank_pages = counts.blank_pages;
  report.holds_form_feed = counts.holds_form_feed;
  report.fewest_lines = counts.fewest_lines;
  report.most_lines = counts.most_lines;
  report.longest_line = counts.longest_line;
  report.end_mark = counts.end_mark;
  report.last_page_unended = counts.last_page_unended;
  report.unpaired_surrogates = counts.unpaired;
  return report;
}

// The bytes of a book's text as UTF-16 LE with its mark: one unit a byte.
std::string Utf16Of(const std::string& bytes) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : bytes) utf16 += std::string{c, '\0'};
  return utf16;
}

// The report of `bytes` fed in blocks of every size from one byte up, so that
// the ends of blocks fall inside line ends, characters and marks.
void ExpectCounts(const std::string& bytes, const Counts& expected) {
  SCOPED_TRACE(::testing::PrintToString(bytes));
  for (std::size_t block = 1; block <= bytes.size() + 1; ++block) {
    SCOPED_TRACE(::testing::Message() << "blocks of " << block);
    const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping, block);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(*report, ReportWith(expected, report->encoding));
  }
}

TEST(BookReportTest, CountsLinesAndCharactersWithinPages) {
  struct Case {
    std::string bytes;
    // Line ends, pages, blank, fewest, most, longest, form feed, end mark,
    // last page unended.
    Counts counts;
  };
  const Case cases[] = {
      // Line ends by kind; LF CR is an LF and a CR, two line ends.
      {"ab\r\ncd\r\n", {kCrLf, 1, 0, 2, 2, 2, false}},
      {"ab\rcd", {kCr, 1, 0, 2, 2, 2, false}},
      {"ab\ncd\n", {kLf, 1, 0, 2, 2, 2, false}},
      {"a\n\rb", {kLf | kCr, 1, 0, 3, 3, 1, false}},
      {"a\r\nb\rc\nd", {kCrLf | kCr | kLf, 1, 0, 4, 4, 1, false}},
      {"abc", {kNoLineEnd, 1, 0, 1, 1, 3, false}},
      // A page's lines: its line ends, and one more where characters follow
      // the last; a bare form feed has none.
      {"a\r\nb\r\n\f", {kCrLf, 1, 0, 2, 2, 1, true}},
      {"a\r\nb\f", {kCrLf, 1, 0, 2, 2, 1, true}},
      {"\f", {kNoLineEnd, 1, 1, 0, 0, 0, true}},
      {"\f\f\f", {kNoLineEnd, 3, 3, 0, 0, 0, true}},
      // The line end left after a form feed is an empty line of the next page.
      {"a\f\r\nbb\r\ncc\f", {kCrLf, 2, 0, 1, 3, 2, true}},
      // A form feed mid-line ends the page: the parts are lines of two pages.
      {"abc\fdefg\r\n", {kCrLf, 2, 0, 1, 1, 4, true, false, true}},
      // The rest after the last form feed: one bare line end is no page, and
      // its kind is none of the book's, two are a blank page of two lines;
      // without a form feed one line end is a page of one line.
      {"ab\f\r\n", {kNoLineEnd, 1, 0, 1, 1, 2, true}},
      {"ab\f\r", {kNoLineEnd, 1, 0, 1, 1, 2, true}},
      {"a\r\nb\f\n", {kCrLf, 1, 0, 2, 2, 1, true}},
      {"ab\f\r\n\r\n", {kCrLf, 2, 1, 1, 2, 2, true, false, true}},
      {"\r\n", {kCrLf, 1, 1, 1, 1, 0, false}},
      // Blank pages hold nothing but blanks, line ends and their form feed.
      {"  \r\n \f\tx\f  y\fz", {kCrLf, 4, 1, 1, 2, 3, true, false, true}},
      // A byte of 1252 is a character, NUL too.
      {Bytes("\xE4\x80\0\f"), {kNoLineEnd, 1, 0, 1, 1, 3, true}},
      // The empty text.
      {"", {kNoLineEnd, 0, 0, 0, 0, 0, false}},
      // An end-of-file mark (SUB) that ends the text is no character and no
      // page; the pages are those of the text before it. A SUB anywhere else
      // is a character.
      {"p1\r\n\fp2\r\n\fp3\r\n\f\x1A", {kCrLf, 3, 0, 1, 1, 2, true, true}},
      {"p1\r\n\fp2\r\n\fp3\r\n\fp4\r\n\x1A", {kCrLf, 4, 0, 1, 1, 2, true, true, true}},
      {"a\f\r\n\x1A", {kNoLineEnd, 1, 0, 1, 1, 1, true, true}},
      {"  \x1A", {kNoLineEnd, 1, 1, 1, 1, 2, false, true}},
      {"a\x1A\x1A", {kNoLineEnd, 1, 0, 1, 1, 2, false, true}},
      {"a\x1A\r\n", {kCrLf, 1, 0, 1, 1, 2, false, false}},
      {"\x1A", {kNoLineEnd, 0, 0, 0, 0, 0, false, true}},
  };
  for (const Case& c : cases) ExpectCounts(c.bytes, c.counts);
}

TEST(BookReportTest, CountsCodePointsWhereTheTextIsNotBytes) {
  // UTF-8: "äö€" is three characters in seven bytes; a mark alone is the
  // empty text.
  ExpectCounts("\xEF\xBB\xBF\xC3\xA4\xC3\xB6\xE2\x82\xAC\r\nab\f", {kCrLf, 1, 0, 2, 2, 3, true});
  ExpectCounts("\xEF\xBB\xBF", {kNoLineEnd, 0, 0, 0, 0, 0, false});
  // UTF-16: a surrogate pair (U+1F600) is one character, little- and
  // big-endian; a blank is a blank there too.
  ExpectCounts(Bytes("\xFF\xFE=\xD8\x00\xDE"
                     "a\0\r\0\n\0 \0\f\0"),
               {kCrLf, 1, 0, 2, 2, 2, true});
  ExpectCounts(Bytes("\xFE\xFF\xD8=\xDE\x00\0a\0\r\0 \0\f"), {kCr, 1, 0, 2, 2, 2, true});
  ExpectCounts(Bytes("\xFF\xFE \0\r\0\n\0\f\0"), {kCrLf, 1, 1, 1, 1, 1, true});
  // The end-of-file mark in each encoding.
  ExpectCounts("\xEF\xBB\xBF\xC3\xA4\f\x1A", {kNoLineEnd, 1, 0, 1, 1, 1, true, true});
  ExpectCounts(Utf16Of("ab\f\x1A"), {kNoLineEnd, 1, 0, 1, 1, 2, true, true});
  ExpectCounts(Bytes("\xFE\xFF\0a\0\f\0\x1A"), {kNoLineEnd, 1, 0, 1, 1, 1, true, true});
  // A lone low surrogate is a character of its own, and no valid one.
  ExpectCounts(Bytes("\xFF\xFE\x00\xDC\x00\xDC"),
               {kNoLineEnd, 1, 0, 1, 1, 2, false, false, false, UnpairedSurrogates{1, 1, 2}});
}

// Each half of a surrogate pair without its other half, wherever it stands:
// the place of the first, and how many there are.
TEST(BookReportTest, FindsTheHalvesOfSurrogatePairsAlone) {
  const std::u16string high = u"\xD83D";
  const std::u16string low = u"\xDE00";
  const struct {
    std::u16string text;
    std::optional<UnpairedSurrogates> unpaired;
  } cases[] = {
      {u"a" + high + low + u"\r\n\f" + high + low, std::nullopt},
      {u"a\r\nb" + high + u"\r\n\f", UnpairedSurrogates{1, 2, 1}},
      {u"a\f" + low + u"b", UnpairedSurrogates{2, 1, 1}},
      {high + high + low + u"\f", UnpairedSurrogates{1, 1, 1}},
      {u"a\fb\nc\r" + high + u"\f", UnpairedSurrogates{2, 3, 1}},
      {u"a\fb\r" + high + u"\n", UnpairedSurrogates{2, 2, 1}},
      {u"ab" + high, UnpairedSurrogates{1, 1, 1}},
      {u"a\f\r\nb" + low + u"\fc" + high + u"\fd" + low + high, UnpairedSurrogates{2, 2, 4}},
  };
  for (const auto& [text, unpaired] : cases) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    SCOPED_TRACE(::testing::PrintToString(bytes));
    for (std::size_t block = 1; block <= bytes.size() + 1; ++block) {
      SCOPED_TRACE(::testing::Message() << "blocks of " << block);
      const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping, block);
      ASSERT_TRUE(report.has_value());
      EXPECT_EQ(report->unpaired_surrogates, unpaired);
    }
  }
}

// The pages longer than the full pages, counted beside the other counts in
// every form of text.
TEST(BookReportTest, FindsThePagesLongerThanTheFullPages) {
  std::string book;
  for (int page = 1; page <= 12; ++page) {
    const int lines = page == 4 ? 12 : page == 7 ? 3 : 10;
    for (int line = 0; line < lines; ++line) book += "ab\r\n";
    book += "\f";
  }
  for (const std::string& bytes : {book, "\xEF\xBB\xBF" + book, Utf16Of(book)}) {
    const std::optional<BookReport> report = test_support::ReportOnBytes(bytes, kKeeping, 7);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->long_pages, (LongPages{10, 4, 12, 1}));
  }
}

// Lines longer than the blocks in which the ends of lines and pages are
// looked for, in each form of text.
TEST(BookReportTest, CountsLongLinesInEveryForm) {
  const std::string a(17, 'a');
  const std::string b(33, 'b');
  const std::string blanks(20, ' ');
  const Counts counts{kCrLf | kCr | kLf, 3, 1, 1, 2, 40, true, false, true};
  const std::string text =
      a + "\r\n" + b + "\r\f" + blanks + "\n" + blanks + "\f" + std::string(40, 'c');
  ExpectCounts(text, counts);
  std::string utf8 = "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\f" + blanks + "\n" + blanks + "\f";
  for (int i = 0; i < 40; ++i) utf8 += "\xC3\xA4";
  ExpectCounts(utf8, counts);
  ExpectCounts(Utf16Of(text), counts);
}

// Where every byte is a character, stretches without a form feed are
// counted 64 bytes at a time: line ends, blanks and lines that cross those
// blocks. The first three bytes wait for the mark, so a block begins at byte
// 3, and byte 66 is its last.
TEST(BookReportTest, CountsAcrossTheBlocksOfABook) {
  const std::string a66(66, 'a');
  ExpectCounts(a66 + "\r\n" + std::string(70, 'b') + "\n", {kCrLf | kLf, 1, 0, 2, 2, 70, false});
  ExpectCounts(a66 + "\rb" + std::string(70, ' '), {kCr, 1, 0, 2, 2, 71, false});
  ExpectCounts(a66 + "\n\r" + std::string(70, 'b'), {kLf | kCr, 1, 0, 3, 3, 70, false});
  ExpectCounts(std::string(100, ' ') + "\r\n" + std::string(50, ' ') + "\fx",
               {kCrLf, 2, 1, 1, 2, 100, true, false, true});
  ExpectCounts(std::string(70, ' ') + "\r\nx" + std::string(70, ' '),
               {kCrLf, 1, 0, 2, 2, 71, false});
  // A form feed among blanks ends a blank page, after a page that showed a
  // character in the same block; a line one longer than a 61 within one
  // block is the longest.
  ExpectCounts(std::string(70, 'x') + "\f" + std::string(10, ' ') + "\f" + std::string(60, 'y'),
               {kNoLineEnd, 3, 1, 1, 1, 70, true, false, true});
  ExpectCounts(std::string(61, 'a') + "\nbb\n" + std::string(62, 'c') + "\n" + std::string(10, 'd'),
               {kLf, 1, 0, 4, 4, 62, false});
  // The longest line lies between two ends of one block.
  ExpectCounts("ab\r\n" + std::string(50, 'c') + "\r\n" + std::string(20, 'd') + "\f",
               {kCrLf, 1, 0, 3, 3, 50, true});
}

// The bytes of a book and the same text in UTF-16, which is counted unit by
// unit, must give the same report, the format's count included.
TEST(BookReportTest, BytesAndTheirTextInUtf16GiveTheSameReport) {
  std::uint32_t state = 20261215;
  const auto next = [&state](std::uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  };
  for (int book = 0; book < 40; ++book) {
    std::string bytes;
    while (bytes.size() < 3000) {
      const std::uint32_t kind = next(100);
      if (kind < 2) {
        bytes += '\f';
      } else if (kind < 8) {
        // Books of CR LF, of CR LF and LF, of CR, and of every kind.
        const char* const kLineEnds[] = {"\r\n", "\n", "\r", "\n\r"};
        const std::uint32_t kinds[] = {1, 2, 1, 4};
        bytes += kLineEnds[book % 4 == 2 ? 2 : next(kinds[book % 4])];
      } else {
        bytes += std::string(next(book % 2 ? 90 : 30), next(4) == 0 ? ' ' : 'x');
      }
    }
    const std::string utf16 = Utf16Of(bytes);
    for (const std::size_t block : {std::size_t{64}, std::size_t{200}, std::size_t{1} << 17}) {
      SCOPED_TRACE(::testing::Message() << "book " << book << ", blocks of " << block);
      // A format that some of the books' lines and pages do not fit.
      const TargetFormat format{20, 40 + static_cast<std::uint32_t>(book)};
      const BookReport of_bytes = *test_support::ReportOnBytes(bytes, kKeeping, block, format);
      BookReport of_text = *test_support::ReportOnBytes(utf16, kKeeping, block, format);
      EXPECT_EQ(of_text.encoding, TextEncoding::kUtf16LittleEndian);
      of_text.encoding = of_bytes.encoding;
      EXPECT_EQ(of_text, of_bytes);
    }
  }
}

// The findings of the analysis on pages that show these numbers, separated
// by blanks: "top/bottom", each a number ("3", "p3", "t3") or nothing, and
// "-" for a blank page.
std::optional<PageNumberFindings> FindingsOf(const std::string& pages) {
  const auto number = [](std::string text) -> std::optional<BraillePageNumber> {
    if (text.empty()) return std::nullopt;
    BraillePageNumber read;
    if (text[0] == 'p' || text[0] == 't') {
      read.kind = text[0] == 'p' ? PageNumberKind::kPreliminary : PageNumberKind::kTranscriber;
      text.erase(0, 1);
    }
    read.value = static_cast<std::uint32_t>(std::stoul(text));
    return read;
  };
  PageNumberAnalysis analysis;
  std::istringstream words(pages);
  for (std::string page; words >> page;) {
    PageNumberSighting sighting;
    sighting.blank = page == "-";
    if (!sighting.blank) {
      const std::size_t slash = page.find('/');
      sighting.top = number(page.substr(0, slash));
      sighting.bottom = number(page.substr(slash + 1));
    }
    analysis.Add(sighting);
  }
  return analysis.Finish();
}

// The count hands each line's units to the page number reader: line by line
// where it goes unit by unit, and on the bit path only the lines that can
// be a page's first or last non-empty one. Each book is read with each kind
// of line end (for "|"), in 1252, UTF-8 and UTF-16, in blocks of every size,
// so that lines and numbers cross the 64-byte blocks at every point.
TEST(BookReportTest, ReadsTheBraillePageNumbersOfEveryPage) {
  const std::string line(70, 'l');  // longer than a block of the bit path
  struct Case {
    std::string book;
    std::string pages;  // as FindingsOf takes them
  };
  const Case cases[] = {
      // At the bottom, after two blanks; on a long line; the rest after the
      // last form feed is a page.
      {"text|more text  #a|\f" + line + "|  #b|\f" + line + "|" + line + "  #c|\fx|  #d",
       "/1 /2 /3 /4"},
      // At the top, capital letters, alone on a line; a page of one line
      // shows its number at both places; blanks after it do not count.
      {"  #A|" + line + "|\fX  #B   |y|\f  #C|\f  #d|" + line + "|\f", "1/ 2/ 3/3 4/"},
      // Title, blank, transcriber's and preliminary pages.
      {"TITEL|\f   |  |\ft#a|\ftext  p#a|\ftext|  p#b|\f" + line + "|  #a|\f" + line + "  #b|\f",
       "/ - t1/t1 /p1 /p2 /1 /2"},
      // Blank lines around the first and the last non-empty line, lines
      // between them with numbers of their own, and a bare line end after
      // the last form feed, which is no page.
      {" |text  #i|text|  #a  | |\f |text  #i|text|  #b  | |\f |text  #i|text|  #c  | |\f|",
       "9/1 9/2 9/3"},
      {"| |  #a  |text  #i|text|\f| |  #b  |text  #i|\f| |  #c|text  #i|text|\f", "1/ 2/9 3/"},
      // A form feed right after the number, and one blank too few before a
      // number on a long line.
      {"  #a\f" + line + "|  #b\f" + line + " #c|" + line + "  #c\f", "1/1 /2 /3"},
      // Alone on its line, after a long one.
      {line + "|#a|\f" + line + "| #b|\fx|" + line + "|#C|\f", "/1 /2 /3"},
      // One blank too few before a number.
      {"x|text  #a|\fx|text #b|\fx|text  #c|", "/1 / /3"},
  };
  for (const Case& c : cases) {
    const std::optional<PageNumberFindings> expected = FindingsOf(c.pages);
    for (const char* const line_end : {"\r\n", "\n", "\r"}) {
      std::string bytes;
      for (const char unit : c.book)
        bytes += unit == '|' ? std::string(line_end) : std::string{unit};
      for (const std::string& file : {bytes, "\xEF\xBB\xBF" + bytes, Utf16Of(bytes)}) {
        SCOPED_TRACE(::testing::PrintToString(file));
        for (std::size_t block = 1; block <= file.size() + 1; ++block) {
          SCOPED_TRACE(::testing::Message() << "blocks of " << block);
          const std::optional<BookReport> report =
              test_support::ReportOnBytes(file, kKeeping, block);
          ASSERT_TRUE(report.has_value());
          EXPECT_EQ(report->page_numbers, expected);
        }
      }
    }
  }
}

// What does not fit a format is counted in the same lines and characters,
// in blocks of every size (so by the 64-byte masks and line by line alike).
TEST(BookReportTest, CountsWhatDoesNotFitTheTargetFormat) {
  struct Case {
    std::string bytes;
    TargetFormat format;
    FormatFindings findings;  // pages over, first, its lines; lines over, page, line, characters
  };
  const std::string c70(70, 'c');
  const std::string u8_mark = "\xEF\xBB\xBF";
  const Case cases[] = {
      // Exactly Z lines and S characters fit, the merged last two pages'
      // too; a bare line end after the last form feed is no page.
      {"abcde\r\nab\fxy\n\r\n", {4, 5}, {.merged_page_lines = 4}},
      {"ab\f\r\n", {1, 2}, {}},
      // The last two pages of an even count merge where no form feed ends
      // the last (more in CountsAMergedLastPageAsOnePage).
      {"a\nb\nc\fd", {2, 5}, {1, 1, 4, 0, 0, 0, 0, 4}},
      {"ab\rabcdef\n", {3, 5}, {0, 0, 0, 1, 1, 2, 6}},
      // The first of each, where a long line comes before a long page; a form
      // feed in the middle of a line ends a line of its own.
      {"a\nabcdefgh\fa\nb\nc\nabcdefg\fx\ny\nz", {2, 5}, {2, 2, 4, 2, 1, 2, 8}},
      {"x\fa\r\nb\r\nc\r\nd\r\nabcdefgh\fab", {3, 7}, {1, 2, 5, 1, 2, 5, 8}},
      // Lines longer than 64 bytes, and one between two ends of a block.
      {"ab\r\n" + std::string(50, 'c') + "\r\n" + std::string(20, 'd') + "\f",
       {3, 30},
       {0, 0, 0, 1, 1, 2, 50}},
      {"a\f" + std::string(66, 'a') + "\r\nb\n" + c70 + "\r" + c70 + "\n" + c70,
       {5, 69},
       {1, 1, 6, 3, 2, 3, 70, 6}},
      {std::string(61, 'a') + "\nbb\n" + std::string(62, 'c') + "\n" + std::string(10, 'd'),
       {3, 61},
       {1, 1, 4, 1, 1, 3, 62}},
      // Characters, not bytes: UTF-8 and UTF-16 with a surrogate pair.
      {u8_mark + "\xC3\xA4\xC3\xA4\n\xC3\xA4\xC3\xA4\xC3\xA4", {2, 2}, {0, 0, 0, 1, 1, 2, 3}},
      {Bytes("\xFF\xFE=\xD8\x00\xDE=\xD8\x00\xDE\n\0a\0"), {2, 2}, {}},
      {Bytes("\xFF\xFE=\xD8\x00\xDE=\xD8\x00\xDE\n\0a\0"), {1, 1}, {1, 1, 2, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    for (std::size_t block = 1; block <= c.bytes.size() + 1; ++block) {
      SCOPED_TRACE(::testing::Message() << "blocks of " << block);
      const std::optional<BookReport> report =
          test_support::ReportOnBytes(c.bytes, kKeeping, block, c.format);
      ASSERT_TRUE(report.has_value());
      EXPECT_EQ(report->format, c.findings);
    }
  }
  // Without a format nothing is counted against one.
  EXPECT_EQ(test_support::ReportOnBytes("a\nb", kKeeping)->format, std::nullopt);
}

// The exchange writes a last page that no form feed ends before the one
// before it, and nothing parts the two: they are counted as one page of both
// their lines, named by the first; the lines keep their widths and places.
TEST(BookReportTest, CountsAMergedLastPageAsOnePage) {
  struct Case {
    std::string bytes;
    TargetFormat format;
    FormatFindings findings;  // as above, and the merged page's lines
  };
  const Case cases[] = {
      // Each page fits, the page they make does not; or it does.
      {"a\nb\fc\nd", {2, 5}, {1, 1, 4, 0, 0, 0, 0, 4}},
      {"a\nb\fc\nd", {4, 5}, {0, 0, 0, 0, 0, 0, 0, 4}},
      {"a\r\nb\r\n\fc\r\nd\r\n", {3, 5}, {1, 1, 4, 0, 0, 0, 0, 4}},
      // A long last page is counted once, as the merged page.
      {"x\fa\nb\nc", {2, 5}, {1, 1, 4, 0, 0, 0, 0, 4}},
      {"a\nb\nc\fx\fa\nb\fc", {2, 5}, {2, 1, 3, 0, 0, 0, 0, 3}},
      {"a\fabcdefg", {5, 5}, {0, 0, 0, 1, 2, 1, 7, 2}},
      // No merge: an odd count, a last page that a form feed ends, a bare
      // line end after it that is no page, no form feed at all.
      {"a\nb\fc\nd\fe\nf", {2, 5}, {}},
      {"a\nb\fc\nd\f", {2, 5}, {}},
      {"a\nb\fc\nd\f\r\n", {2, 5}, {}},
      {"a\nb\nc", {3, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    for (std::size_t block = 1; block <= c.bytes.size() + 1; ++block) {
      SCOPED_TRACE(::testing::Message() << "blocks of " << block);
      const std::optional<BookReport> report =
          test_support::ReportOnBytes(c.bytes, kKeeping, block, c.format);
      ASSERT_TRUE(report.has_value());
      EXPECT_EQ(report->format, c.findings);
    }
  }
  // Where the exchange leaves the last sheet out, the pages stay apart.
  for (const std::string& file : {std::string("a\nb\fc\nd"), Utf16Of("a\nb\fc\nd")}) {
    BookReportScanner count(TargetFormat{2, 5}, BraillePageNumbers::kSkipped);
    const std::optional<BookLayout> layout =
        test_support::ScanBytes(file, {.ansi_code_page = kKeeping, .watcher = &count});
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(count.Finish(*layout, LastSheet::kLeftOut).format, FormatFindings{});
  }
}

// The exchange counts against a format and leaves the page numbers unread:
// every other finding stays as the report's, in each form of text.
TEST(BookReportTest, LeavesThePageNumbersUnreadWhereTheyAreSkipped) {
  const std::string book = "text  #a\r\n\ftext  #b\r\n\ftext  #c\r\nzu lang\r\n\f";
  for (const std::string& file : {book, "\xEF\xBB\xBF" + book, Utf16Of(book)}) {
    SCOPED_TRACE(::testing::PrintToString(file));
    const BookReport read = *test_support::ReportOnBytes(file, kKeeping, kLoadBlockSize, {{1, 6}});
    ASSERT_TRUE(read.page_numbers.has_value());
    BookReportScanner skipping({{1, 6}}, BraillePageNumbers::kSkipped);
    const std::optional<BookLayout> layout =
        test_support::ScanBytes(file, {.ansi_code_page = kKeeping, .watcher = &skipping});
    ASSERT_TRUE(layout.has_value());
    BookReport expected = read;
    expected.page_numbers = std::nullopt;
    EXPECT_EQ(skipping.Finish(*layout), expected);
  }
}

TEST(BookReportTest, TellsTheEncodingAndRefusesWhatTheLoadRefuses) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"a", TextEncoding::kAnsi},
      {"\xEF\xBB\xBF"
       "a",
       TextEncoding::kUtf8},
      {Bytes("\xFF\xFE"
             "a\0"),
       TextEncoding::kUtf16LittleEndian},
      {Bytes("\xFE\xFF\0a"), TextEncoding::kUtf16BigEndian},
  };
  for (const Case& c : cases) {
    const std::optional<BookReport> report = test_support::ReportOnBytes(c.bytes, kKeeping);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->encoding, c.encoding);
    EXPECT_EQ(report->ansi_code_page, k1252);
  }
  EXPECT_FALSE(test_support::ReportOnBytes("\xEF\xBB\xBF\xC3", kKeeping).has_value());
  EXPECT_FALSE(test_support::ReportOnBytes("\xFF\xFE"
                                           "a",
                                           kKeeping)
                   .has_value());
}

}  // namespace
}  // namespace braille
