// Fuzz target: the bytes of an input file through decoding, the page
// exchange and encoding, against a reference written for plainness rather
// than speed. Whatever the bytes, the exchange must not crash, must refuse
// exactly the files the reference refuses and must give the same bytes.
//
// The exchange runs with and without a blank partner for an odd last page,
// of every sheet and of a few sheets the bytes choose, each twice: with the
// program's block and window sizes, and with sizes so small that the ends of
// blocks, of the window and of the parts of converted pages fall anywhere.
// The report on the bytes must be what a plain count of the reference's text
// finds, in blocks of every size: its count against a target format the
// bytes choose included, and its Braille page numbers read from whole lines.
// Guarded as the program guards it, the exchange writes nothing of a book
// whose numbers, read so, prove it exchanged already, and the same bytes as
// unguarded of every other book.
// The same bytes are also decoded piece by piece, cut where a hash of them
// says, and must give the same text as decoded at once.
// Cut where a hash of them says into one to three books, written one to
// three times into one output, they must give what a plain model of books
// one after another finds: each from a new sheet, one encoding for all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "book/code_page.h"
#include "book/file_decoder.h"
#include "exchange/sheet_selection.h"
#include "fuzz/fuzz_target.h"
#include "report/book_report.h"
#include "report/book_shape_count.h"
#include "report/braille_page_number.h"
#include "report/page_number_analysis.h"
#include "testing/exchange_bytes.h"

namespace {

using Text = std::u16string;

// ---------------------------------------------------------------- reference

// Windows-1252; the five bytes it leaves open stand for U+0081, U+008D,
// U+008F, U+0090 and U+009D.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80 to 87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88 to 8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90 to 97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98 to 9F
};

char16_t From1252(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : char16_t{byte};
}

// The 1252 byte of a character, or -1 where 1252 has none.
int To1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (kHigh1252[byte - 0x80] == c) return byte;
  }
  return -1;
}

void AppendCodePoint(char32_t code_point, Text& out) {
  if (code_point < 0x10000) {
    out.push_back(static_cast<char16_t>(code_point));
  } else {
    out.push_back(static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF)));
  }
}

// Well-formed UTF-8 only: the shortest form, no surrogates, nothing above
// U+10FFFF.
std::optional<Text> DecodeUtf8(std::string_view bytes) {
  Text text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t code_point = 0;
    if (lead < 0x80) {
      length = 1;
      code_point = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code_point = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + length > bytes.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code_point = code_point << 6 | (next & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code_point < shortest[length] || code_point > 0x10FFFF) return std::nullopt;
    if (code_point >= 0xD800 && code_point <= 0xDFFF) return std::nullopt;
    AppendCodePoint(code_point, text);
    i += length;
  }
  return text;
}

Text DecodeUtf16(std::string_view bytes, bool big_endian) {
  Text text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned first = static_cast<unsigned char>(bytes[i]);
    const unsigned second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first));
  }
  return text;
}

bool HasMark(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
         bytes.starts_with("\xFE\xFF");
}

// Unicode Braille without a mark: valid UTF-8 whose characters beyond
// ASCII, at least one, are all Braille patterns U+2800 to U+28FF.
bool IsUnicodeBraille(std::string_view bytes) {
  if (HasMark(bytes)) return false;
  const std::optional<Text> text = DecodeUtf8(bytes);
  if (!text) return false;
  bool pattern_seen = false;
  for (const char16_t c : *text) {
    if (c < 0x80) continue;
    if (c < 0x2800 || c > 0x28FF) return false;
    pattern_seen = true;
  }
  return pattern_seen;
}

std::optional<Text> Decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(bytes.substr(3));
  if (IsUnicodeBraille(bytes)) return DecodeUtf8(bytes);
  const bool little = bytes.starts_with("\xFF\xFE");
  if (little || bytes.starts_with("\xFE\xFF")) {
    if (bytes.size() == 3) return std::nullopt;  // a mark and one byte
    return DecodeUtf16(bytes.substr(2), !little);
  }
  Text text;
  for (const char byte : bytes) text.push_back(From1252(static_cast<unsigned char>(byte)));
  return text;
}

// Every line end (CR LF, a lone CR, a lone LF) becomes CR LF, and the last
// line gets one where it has none.
Text Normalise(const Text& text) {
  Text normal;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      normal += u"\r\n";
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      normal.push_back(text[i]);
    }
  }
  if (!normal.empty() && !normal.ends_with(u"\r\n")) normal += u"\r\n";
  return normal;
}

std::vector<Text> Pages(const Text& normal) {
  std::vector<Text> pages;
  Text page;
  bool form_feed_seen = false;
  for (const char16_t c : normal) {
    page.push_back(c);
    if (c == u'\f') {
      pages.push_back(page);
      page.clear();
      form_feed_seen = true;
    }
  }
  // After a form feed, a rest of one bare line end is no page.
  if (!page.empty() && !(form_feed_seen && page == u"\r\n")) pages.push_back(page);
  return pages;
}

// Whether every character of the pages has its byte in 1252.
bool Fits1252(const std::vector<Text>& pages) {
  for (const Text& page : pages) {
    for (const char16_t c : page) {
      if (To1252(c) < 0) return false;
    }
  }
  return true;
}

// The text in 1252, or else in UTF-8 with its mark (Unicode Braille read
// without one: without it): the book decides, so that any choice of its
// sheets comes out in the encoding of the whole.
std::string Encode(const Text& text, bool in_1252, bool with_mark = true) {
  std::string bytes;
  if (in_1252) {
    for (const char16_t c : text) bytes.push_back(static_cast<char>(To1252(c)));
    return bytes;
  }
  bytes = text.empty() || !with_mark ? "" : "\xEF\xBB\xBF";
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code_point = text[i];
    if (code_point >= 0xD800 && code_point <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (code_point >= 0xD800 && code_point <= 0xDFFF) {
      code_point = 0xFFFD;
    }
    if (code_point < 0x80) {
      bytes.push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | code_point >> 6));
      bytes.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | code_point >> 12));
      bytes.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | code_point >> 18));
      bytes.push_back(static_cast<char>(0x80 | (code_point >> 12 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    }
  }
  return bytes;
}

// The pages of a file's text, its line ends made CR LF, and whether the
// text ended with the end-of-file mark SUB, which is no text.
struct ReferenceBook {
  std::vector<Text> pages;
  bool holds_form_feed = false;
  bool end_mark = false;
  bool unicode_braille = false;  // without a mark
};

// The reference of a book's text; `unicode_braille` where the book is
// Unicode Braille without a mark.
ReferenceBook ReferenceOfText(Text text, bool unicode_braille) {
  const bool end_mark = text.ends_with(u'\x1A');
  if (end_mark) text.pop_back();
  const Text normal = Normalise(text);
  return ReferenceBook{Pages(normal), normal.find(u'\f') != Text::npos, end_mark, unicode_braille};
}

std::optional<ReferenceBook> ReadReference(std::string_view file) {
  std::optional<Text> text = Decode(file);
  if (!text) return std::nullopt;
  return ReferenceOfText(*text, IsUnicodeBraille(file));
}

bool IsBareLineEnd(const Text& text) { return text == u"\r" || text == u"\n" || text == u"\r\n"; }

// The text with pages of at most `page_lines` lines, cut plainly: the text
// before its end-of-file mark split at its form feeds, each page into its
// lines with their line ends (CR LF one, else each CR and each LF), and a
// form feed after every `page_lines` lines where a further line follows;
// the last page ended too where the rest after the last form feed is a page.
Text ReferenceCut(Text text, std::uint32_t page_lines) {
  const bool end_mark = text.ends_with(u'\x1A');
  if (end_mark) text.pop_back();
  std::vector<std::pair<Text, bool>> pages;  // each page and whether a form feed ends it
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(u'\f', from)) != Text::npos; from = at + 1) {
    pages.emplace_back(text.substr(from, at - from), true);
  }
  pages.emplace_back(text.substr(from), false);
  Text cut;
  for (const auto& [page, ended] : pages) {
    std::vector<Text> lines;
    Text line;
    for (std::size_t i = 0; i < page.size(); ++i) {
      line.push_back(page[i]);
      if (page[i] == u'\r' && i + 1 < page.size() && page[i + 1] == u'\n')
        line.push_back(page[++i]);
      if (page[i] == u'\r' || page[i] == u'\n') lines.push_back(std::exchange(line, Text()));
    }
    if (!line.empty()) lines.push_back(line);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k > 0 && k % page_lines == 0) cut.push_back(u'\f');
      cut += lines[k];
    }
    if (ended) cut.push_back(u'\f');
  }
  const std::size_t last_form_feed = cut.rfind(u'\f');
  const Text rest = last_form_feed == Text::npos ? cut : cut.substr(last_form_feed + 1);
  if (!rest.empty() && !(last_form_feed != Text::npos && IsBareLineEnd(rest))) cut.push_back(u'\f');
  if (end_mark) cut.push_back(u'\x1A');
  return cut;
}

// Whether sheet `sheet` is in one of the ranges; no ranges: every sheet.
bool Chosen(std::uint64_t sheet, const std::vector<braille::SheetRange>& ranges) {
  if (ranges.empty()) return true;
  for (const braille::SheetRange& range : ranges) {
    if (sheet >= range.first && sheet <= range.last) return true;
  }
  return false;
}

// With `blank_partner`, an odd last page of a text that holds a form feed
// gets a blank page, one form feed, before it. Only the sheets of `sheets`
// (pages 2k-1 and 2k are sheet k) are kept.
std::string ReferenceExchange(const ReferenceBook& book, bool blank_partner,
                              const std::vector<braille::SheetRange>& sheets) {
  const std::vector<Text>& pages = book.pages;
  Text exchanged;
  for (std::size_t i = 0; i < pages.size(); i += 2) {
    if (!Chosen(i / 2 + 1, sheets)) continue;
    if (i + 1 < pages.size()) {
      exchanged += pages[i + 1];
    } else if (blank_partner && book.holds_form_feed) {
      exchanged += u'\f';
    }
    exchanged += pages[i];
  }
  // The save writes a line end after the last line, and the cut takes it off.
  if (exchanged.ends_with(u"\r\n")) exchanged.resize(exchanged.size() - 2);
  // The end-of-file mark follows a book once more, the same byte in 1252 and
  // UTF-8, after the mark of UTF-8 where a page went out; without pages
  // nothing is written.
  std::string bytes =
      book.unicode_braille ? Encode(exchanged, false, false) : Encode(exchanged, Fits1252(pages));
  if (book.end_mark && !pages.empty()) bytes += '\x1A';
  return bytes;
}

// How a book alone is written: in 1252, in UTF-8 with its mark, or as
// Unicode Braille read without a mark, in UTF-8 without one.
enum class AloneEncoding { k1252, kUtf8, kUnicodeBraille };

AloneEncoding EncodingAlone(const ReferenceBook& book) {
  if (book.unicode_braille) return AloneEncoding::kUnicodeBraille;
  return Fits1252(book.pages) ? AloneEncoding::k1252 : AloneEncoding::kUtf8;
}

// The text of a book that another book follows in the output, from a new
// sheet: its pages in pairs, an odd last page after a blank partner (a text
// without a form feed too), and its last page ended by a form feed after
// its line end, so that the book ends on a whole sheet.
Text ReferenceFollowedBook(const ReferenceBook& book) {
  std::vector<Text> pages = book.pages;
  if (!pages.empty() && !pages.back().ends_with(u'\f')) pages.back().push_back(u'\f');
  Text exchanged;
  for (std::size_t i = 0; i < pages.size(); i += 2) {
    exchanged += i + 1 < pages.size() ? pages[i + 1] : Text(u"\f");
    exchanged += pages[i];
  }
  return exchanged;
}

// The output of several books (or copies), in order, each with at least one
// page: every one but the last as followed; the last as a single run writes
// it, its odd last page after a blank partner with `blank_partner` where it
// holds a form feed, without a line end after its last line, and the end-of-
// file mark after it where it has one. The whole output in 1252 where every
// book alone is so, as Unicode Braille without a mark where every book is
// that, else in UTF-8 with its mark once at the start.
std::string ReferenceJoined(const std::vector<const ReferenceBook*>& books, bool blank_partner) {
  Text joined;
  bool all_1252 = true;
  bool all_unicode_braille = true;
  for (std::size_t i = 0; i < books.size(); ++i) {
    const ReferenceBook& book = *books[i];
    const AloneEncoding alone = EncodingAlone(book);
    all_1252 = all_1252 && alone == AloneEncoding::k1252;
    all_unicode_braille = all_unicode_braille && alone == AloneEncoding::kUnicodeBraille;
    if (i + 1 < books.size()) {
      joined += ReferenceFollowedBook(book);
      continue;
    }
    const std::vector<Text>& pages = book.pages;
    for (std::size_t at = 0; at < pages.size(); at += 2) {
      if (at + 1 < pages.size()) {
        joined += pages[at + 1];
      } else if (blank_partner && book.holds_form_feed) {
        joined += u'\f';
      }
      joined += pages[at];
    }
    if (joined.ends_with(u"\r\n")) joined.resize(joined.size() - 2);
  }
  std::string bytes = Encode(joined, all_1252, !all_unicode_braille);
  if (books.back()->end_mark) bytes += '\x1A';
  return bytes;
}

// The Braille page numbers of a page without its form feed, read plainly:
// the page cut into whole lines, and the number of its first and of its last
// line that holds more than blanks.
braille::PageNumberSighting ReferenceSighting(const Text& page) {
  std::vector<Text> lines(1);
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == u'\r' || page[i] == u'\n') {
      if (page[i] == u'\r' && i + 1 < page.size() && page[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(page[i]);
    }
  }
  const auto number_of = [](const Text& line) {
    braille::LineTail tail;
    tail.Add(std::u16string_view(line));
    return tail.Number();
  };
  braille::PageNumberSighting sighting;
  for (const Text& line : lines) {
    if (line.find_first_not_of(u' ') == Text::npos) continue;
    if (sighting.blank) sighting.top = number_of(line);
    sighting.bottom = number_of(line);
    sighting.blank = false;
  }
  return sighting;
}

// The report on a file, counted plainly: the text cut into pages at its form
// feeds, each page cut into lines at its line ends; against `format` where
// one is given.
braille::BookReport ReferenceReport(std::string_view file, Text text,
                                    std::optional<braille::TargetFormat> format = std::nullopt) {
  braille::BookReport report;
  braille::FormatFindings findings;
  // A line of page `page` (counted from 1) with `length` characters.
  const auto line_ends = [&](std::uint64_t page, std::uint64_t line, std::uint64_t length) {
    if (!format || length <= format->characters) return;
    if (findings.lines_over++ == 0) {
      findings.first_line_page = page;
      findings.first_line = line;
      findings.first_line_characters = length;
    }
  };
  report.encoding = file.starts_with("\xEF\xBB\xBF") ? braille::TextEncoding::kUtf8
                    : file.starts_with("\xFF\xFE")   ? braille::TextEncoding::kUtf16LittleEndian
                    : file.starts_with("\xFE\xFF")   ? braille::TextEncoding::kUtf16BigEndian
                    : IsUnicodeBraille(file)         ? braille::TextEncoding::kUtf8WithoutMark
                                                     : braille::TextEncoding::kAnsi;
  report.ansi_code_page = platform::AnsiCodePage();
  report.end_mark = text.ends_with(u'\x1A');
  if (report.end_mark) text.pop_back();
  report.holds_form_feed = text.find(u'\f') != Text::npos;
  // The pages without their form feeds; after a form feed, a rest of one
  // bare line end is no page.
  std::vector<Text> pages;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(u'\f', from)) != Text::npos; from = at + 1) {
    pages.push_back(text.substr(from, at - from));
  }
  const Text rest = text.substr(from);
  const bool bare_line_end = rest == u"\r" || rest == u"\n" || rest == u"\r\n";
  if (!rest.empty() && !(report.holds_form_feed && bare_line_end)) {
    pages.push_back(rest);
    report.last_page_unended = report.holds_form_feed;
  }
  report.pages = pages.size();
  braille::PageNumberAnalysis numbers;
  for (const Text& page : pages) numbers.Add(ReferenceSighting(page));
  report.page_numbers = numbers.Finish();
  std::vector<std::uint64_t> page_lines;  // of each page
  braille::UnpairedSurrogates unpaired;
  const auto is_high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  const auto is_low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  for (const Text& page : pages) {
    std::uint64_t lines = 0;
    std::uint64_t length = 0;  // of the line at hand, in code points
    bool blank = true;
    for (std::size_t i = 0; i < page.size(); ++i) {
      const char16_t c = page[i];
      // Half of a surrogate pair without the other half, the form feeds
      // parting them too.
      const bool high_alone = is_high(c) && (i + 1 == page.size() || !is_low(page[i + 1]));
      const bool low_alone = is_low(c) && (i == 0 || !is_high(page[i - 1]));
      if ((high_alone || low_alone) && unpaired.count++ == 0) {
        unpaired.first_page = static_cast<std::uint64_t>(&page - &pages.front()) + 1;
        unpaired.first_line = lines + 1;
      }
      if (c == u'\r' || c == u'\n') {
        const bool crlf = c == u'\r' && i + 1 < page.size() && page[i + 1] == u'\n';
        report.line_end_kinds |= crlf         ? braille::kCrLfLineEnd
                                 : c == u'\r' ? braille::kCrLineEnd
                                              : braille::kLfLineEnd;
        if (crlf) ++i;
        line_ends(&page - &pages.front() + 1, ++lines, length);
        length = 0;
        continue;
      }
      if (c != u' ') blank = false;
      // The second half of a surrogate pair is no character of its own.
      const bool second_half =
          c >= 0xDC00 && c <= 0xDFFF && i > 0 && page[i - 1] >= 0xD800 && page[i - 1] <= 0xDBFF;
      if (!second_half) ++length;
      report.longest_line = std::max(report.longest_line, length);
    }
    if (length > 0) line_ends(&page - &pages.front() + 1, ++lines, length);
    page_lines.push_back(lines);
    if (blank) ++report.blank_pages;
    report.fewest_lines =
        report.pages == 0 || &page == &pages.front() ? lines : std::min(report.fewest_lines, lines);
    report.most_lines = std::max(report.most_lines, lines);
  }
  if (unpaired.count > 0) report.unpaired_surrogates = unpaired;
  // The full pages: the length that the most pages have (the longer of two
  // as common), where that is at least half of them, at least ten and at
  // least ten lines; the pages longer than it.
  std::map<std::uint64_t, std::uint64_t> pages_of_length;
  for (const std::uint64_t lines : page_lines) ++pages_of_length[lines];
  std::uint64_t full = 0;
  std::uint64_t full_pages = 0;
  for (const auto& [lines, pages_of] : pages_of_length) {
    if (pages_of >= full_pages) {
      full = lines;
      full_pages = pages_of;
    }
  }
  if (full >= 10 && full_pages >= 10 && full_pages * 2 >= page_lines.size()) {
    for (std::size_t at = 0; at < page_lines.size(); ++at) {
      if (page_lines[at] <= full) continue;
      if (!report.long_pages)
        report.long_pages = braille::LongPages{full, at + 1, page_lines[at], 0};
      ++report.long_pages->count;
    }
  }
  // The exchange writes a last page without its form feed before its
  // partner: an even count's last two pages are one.
  if (page_lines.size() >= 2 && page_lines.size() % 2 == 0 && report.last_page_unended) {
    findings.merged_page_lines = page_lines.back() + page_lines[page_lines.size() - 2];
    page_lines.pop_back();
    page_lines.back() = findings.merged_page_lines;
  }
  for (std::size_t page = 0; page < page_lines.size(); ++page) {
    if (format && page_lines[page] > format->lines && findings.pages_over++ == 0) {
      findings.first_page = page + 1;
      findings.first_page_lines = page_lines[page];
    }
  }
  if (format) report.format = findings;
  return report;
}

// ---------------------------------------------------------------- checks

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "exchange_fuzz: %s\n", what);
  std::abort();
}

std::uint32_t HashOf(std::string_view file) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : file) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  return hash;
}

// Decodes the file in pieces whose lengths follow from its bytes.
std::optional<Text> DecodeInPieces(std::string_view file) {
  braille::FileDecoder decoder(platform::AnsiCodePage());
  Text text;
  std::uint32_t hash = HashOf(file);
  while (!file.empty()) {
    const std::size_t length = std::min<std::size_t>(file.size(), hash % 7);
    hash = hash * 1103515245u + 12345u;
    if (!decoder.Decode(file.substr(0, length), text)) return std::nullopt;
    file.remove_prefix(length);
  }
  if (!decoder.Finish(text)) return std::nullopt;
  return text;
}

}  // namespace

FUZZ_TARGET(data, size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);

  const std::uint32_t hash = HashOf(file);
  const test_support::ExchangeSizes small{1 + hash % 7, 2 + 2 * (hash / 7 % 6), 1 + hash / 42 % 6};
  // One to three ranges of sheets, overlapping or not, in any order.
  std::vector<braille::SheetRange> chosen;
  for (std::uint32_t bits = hash >> 8, n = 0; n <= hash % 3; ++n, bits >>= 5) {
    const std::uint64_t first = 1 + bits % 4;
    chosen.push_back({first, first + bits / 4 % 3});
  }
  // The file is read once; only the exchange depends on the blank partner
  // and the sheets.
  const std::optional<ReferenceBook> book = ReadReference(file);
  for (const bool blank_partner : {false, true}) {
    for (const std::vector<braille::SheetRange>& sheets :
         {std::vector<braille::SheetRange>{}, chosen}) {
      const std::optional<std::string> expected =
          book ? std::optional<std::string>(ReferenceExchange(*book, blank_partner, sheets))
               : std::nullopt;
      for (const test_support::ExchangeSizes sizes : {test_support::ExchangeSizes{}, small}) {
        const std::optional<std::string> exchanged = test_support::ExchangeBytes(
            file, sizes, blank_partner, {}, braille::SheetSelection(sheets));
        if (expected.has_value() != exchanged.has_value()) {
          Fail(expected ? "the exchange refused a file the reference takes"
                        : "the exchange took a file the reference refuses");
        }
        if (exchanged && *exchanged != *expected) Fail("the exchange and the reference differ");
      }
    }
  }

  // The guard refuses what the reference's numbers prove exchanged, and
  // writes nothing of it.
  const std::optional<Text> text = Decode(file);
  const bool refused = text && [&] {
    const std::optional<braille::PageNumberFindings> numbers =
        ReferenceReport(file, *text).page_numbers;
    return numbers && numbers->already_exchanged;
  }();
  for (const test_support::ExchangeSizes sizes : {test_support::ExchangeSizes{}, small}) {
    const std::optional<test_support::GuardedBytes> guarded =
        test_support::GuardedExchangeBytes(file, sizes);
    const std::optional<std::string> unguarded = test_support::ExchangeBytes(file, sizes);
    if (guarded.has_value() != unguarded.has_value()) {
      Fail("the guarded exchange and the exchange differ in what they load");
    }
    if (!guarded) continue;
    if (guarded->refused != refused) Fail("the guard and the reference differ");
    if (*guarded != test_support::GuardedBytes{refused, refused ? std::string() : *unguarded}) {
      Fail("the guarded exchange wrote a book it refused, or another than the exchange");
    }
  }

  // The report, in blocks of every size up to a little more than the
  // report's widest block, and of the program's size, against a format the
  // bytes choose: lines that 64 bytes hold and longer ones, and without one.
  const braille::TargetFormat format{1 + hash % 5, 1 + (hash >> 3) % 80};
  const braille::CodePage code_page = braille::SystemCodePage();
  for (const std::optional<braille::TargetFormat> against :
       {std::optional<braille::TargetFormat>(), std::optional(format)}) {
    const std::optional<braille::BookReport> expected_report =
        text ? std::optional(ReferenceReport(file, *text, against)) : std::nullopt;
    if (test_support::ReportOnBytes(file, code_page, braille::kLoadBlockSize, against) !=
        expected_report) {
      Fail("the report and the reference differ");
    }
    if (!against) {
      // The count of the book's shape alone, which the exchange makes for
      // its hints, finds what the report finds.
      for (const std::size_t block : {std::size_t{1}, std::size_t{3}, braille::kLoadBlockSize}) {
        braille::BookShapeCount shape;
        const std::optional<braille::BookLayout> layout = test_support::ScanBytes(
            file, {.ansi_code_page = code_page, .watcher = &shape, .block_size = block});
        if (layout.has_value() != expected_report.has_value() ||
            (layout && shape.Finish(*layout) != ShapeOf(*expected_report))) {
          Fail("the count of the book's shape and the reference differ");
        }
      }
      continue;
    }
    for (std::size_t block = 1; block <= std::min<std::size_t>(file.size() + 1, 130); ++block) {
      if (test_support::ReportOnBytes(file, code_page, block, against) != expected_report) {
        Fail("the report and the reference differ");
      }
    }
  }

  // Pages of at most a few lines: the load's cut, in blocks of any size,
  // gives the bytes whose exchange and report are those of the reference's
  // cut text.
  const std::uint32_t page_lines = 1 + hash / 5 % 4;
  const std::optional<Text> cut_text =
      text ? std::optional(ReferenceCut(*text, page_lines)) : std::nullopt;
  const std::string cut = test_support::CutBytes(file, page_lines);
  if (test_support::CutBytes(file, page_lines, small.block) != cut) {
    Fail("the cut depends on the blocks it is read in");
  }
  const std::optional<std::string> expected_cut_exchange =
      cut_text ? std::optional(ReferenceExchange(ReferenceOfText(*cut_text, IsUnicodeBraille(file)),
                                                 false, {}))
               : std::nullopt;
  for (const test_support::ExchangeSizes sizes : {test_support::ExchangeSizes{}, small}) {
    if (test_support::ExchangeBytes(cut, sizes) != expected_cut_exchange) {
      Fail("the exchange of the cut pages and the reference differ");
    }
  }
  const std::optional<braille::BookReport> expected_cut_report =
      cut_text ? std::optional(ReferenceReport(file, *cut_text)) : std::nullopt;
  if (test_support::ReportOnBytes(cut, code_page) != expected_cut_report) {
    Fail("the report on the cut pages and the reference differ");
  }

  const std::optional<platform::Text> whole =
      test_support::DecodeFileBytes(file, platform::AnsiCodePage());
  if (whole != DecodeInPieces(file)) Fail("decoding in pieces differs from decoding at once");

  // Several books into one output, and copies of them: the bytes cut into
  // one to three books where the hash says, the whole written one to three
  // times. A book without a page the program refuses before it plans.
  std::vector<std::string_view> books;
  {
    std::size_t cuts[2] = {(hash >> 11) % (size + 1), (hash >> 21) % (size + 1)};
    std::sort(std::begin(cuts), std::end(cuts));
    const std::size_t book_count = 1 + hash / 3 % 3;
    std::size_t from = 0;
    for (std::size_t n = 1; n < book_count; ++n) {
      books.push_back(file.substr(from, cuts[n - 1] - from));
      from = cuts[n - 1];
    }
    books.push_back(file.substr(from));
  }
  std::vector<std::optional<ReferenceBook>> references;
  bool every_book_read = true;
  bool every_book_has_pages = true;
  for (const std::string_view bytes : books) {
    references.push_back(ReadReference(bytes));
    every_book_read = every_book_read && references.back().has_value();
    every_book_has_pages =
        every_book_has_pages && references.back() && !references.back()->pages.empty();
  }
  if (every_book_read && !every_book_has_pages) return 0;
  const std::size_t copies = 1 + (hash >> 17) % 3;
  std::vector<std::string_view> parts;
  std::vector<const ReferenceBook*> reference_parts;
  for (std::size_t copy = 0; copy < copies; ++copy) {
    for (std::size_t i = 0; i < books.size(); ++i) {
      parts.push_back(books[i]);
      if (every_book_read) reference_parts.push_back(&*references[i]);
    }
  }
  for (const bool blank_partner : {false, true}) {
    const std::optional<std::string> expected =
        every_book_read ? std::optional(ReferenceJoined(reference_parts, blank_partner))
                        : std::nullopt;
    for (const test_support::ExchangeSizes sizes : {test_support::ExchangeSizes{}, small}) {
      const std::optional<std::string> joined =
          test_support::JoinedExchangeBytes(parts, blank_partner, sizes);
      if (joined.has_value() != expected.has_value()) {
        Fail(expected ? "the joined exchange refused books the reference takes"
                      : "the joined exchange took a book the reference refuses");
      }
      if (joined && *joined != *expected) Fail("the joined exchange and the reference differ");
    }
  }
  return 0;
}
