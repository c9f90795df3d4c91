/*
 * Shows what a book holds without exchanging its pages. ShowBookInfo names the file, hands each
 * block of text to a scanner while the load runs, and joins the scanner's counts with the layout
 * once the load has succeeded. ShowBookReport needs nothing but that finished report; the helpers
 * above it turn single values into the words shown.
 */
#include "run/book_info.h"

#include "console/format.h"
#include "run/option_texts.h"
#include "run/page_exchange.h"

namespace {

platform::Text EncodingName(const BookReport& report) {
  switch (report.encoding) {
    case TextEncoding::kAnsi:
      return Format(u"ANSI (Codepage %s)", {DecimalText(report.ansi_code_page)});
    case TextEncoding::kUtf8:
      return u"UTF-8";
    case TextEncoding::kUtf16LittleEndian:
      return u"UTF-16 LE";
    case TextEncoding::kUtf16BigEndian:
      return u"UTF-16 BE";
  }
  return u"";
}

std::u16string_view LineEndsName(unsigned kinds) {
  switch (kinds) {
    case kNoLineEnd:
      return u"keine";
    case kCrLfLineEnd:
      return u"CR LF";
    case kCrLineEnd:
      return u"CR";
    case kLfLineEnd:
      return u"LF";
    default:
      return u"gemischt";
  }
}

platform::Text LinesPerPage(const BookReport& report) {
  // One number is enough when the pages agree: 25 and 25 read "25", while 3 and 25 read "3 bis
  // 25".
  if (report.fewest_lines == report.most_lines) return DecimalText(report.most_lines);
  return Format(u"%s bis %s", {DecimalText(report.fewest_lines), DecimalText(report.most_lines)});
}

}  // namespace

ExitStatus ShowBookInfo(Console& console, platform::TextView input_name, InputFile input) {
  console.WriteLine(Format(u"Indatei: \"%s\"", {input_name}));
  console.WriteLine(u"");
  const std::uint32_t ansi_code_page = platform::AnsiCodePage();
  BookReportScanner report(ansi_code_page, platform::CodePageKeepsBytes(ansi_code_page));
  // The scanner is fed by reference while the text loads, so it must outlive this call, and its
  // counts are complete only after a load that succeeded.
  const std::optional<LoadedBook> book =
      LoadInput(console, input_name, input, [&](std::string_view block) { report.Add(block); });
  if (!book) return ExitStatus::kStageFailed;
  ShowBookReport(console, report.Finish(book->layout));
  return ExitStatus::kSuccess;
}

void ShowBookReport(Console& console, const BookReport& report) {
  console.WriteLine(u"");
  console.WriteLine(Format(u"Kodierung: %s", {EncodingName(report)}));
  console.WriteLine(Format(u"Zeilenenden: %s", {LineEndsName(report.line_end_kinds)}));
  console.WriteLine(Format(u"Seiten: %s", {DecimalText(report.pages)}));
  // A last odd page takes a sheet of its own: 5 pages give 5 / 2 + 5 % 2 = 3 sheets.
  console.WriteLine(
      Format(u"Blätter (doppelseitig): %s", {DecimalText(report.pages / 2 + report.pages % 2)}));
  console.WriteLine(Format(u"Leere Seiten: %s", {DecimalText(report.blank_pages)}));
  console.WriteLine(Format(u"Zeilen je Seite: %s", {LinesPerPage(report)}));
  console.WriteLine(Format(u"Zeichen je Zeile: höchstens %s", {DecimalText(report.longest_line)}));

  // The two hints exclude each other, since one needs a form feed and the other its absence. A
  // single page without a form feed gets only the second; a book of 0 pages gets neither.
  const bool odd_last_page = report.pages % 2 == 1 && report.holds_form_feed;
  const bool nothing_to_exchange = report.pages > 0 && !report.holds_form_feed;
  if (!odd_last_page && !nothing_to_exchange) return;
  console.WriteLine(u"");
  if (odd_last_page) {
    console.WriteLine(
        Format(u"Hinweis: Ungerade Seitenzahl: Die letzte Seite bleibt beim Tausch "
               u"ohne Partner (%s setzt eine Leerseite davor).",
               {OptionTextsInUse().blank_partner_option}));
  }
  if (nothing_to_exchange) {
    console.WriteLine(u"Hinweis: Kein Seitenvorschub: Es gibt nichts zu tauschen.");
  }
}
