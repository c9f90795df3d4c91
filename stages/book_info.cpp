#include "stages/book_info.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "book/text_watchers.h"
#include "console/format.h"
#include "exchange/cell_check.h"
#include "exchange/sheet_selection.h"
#include "report/book_report.h"
#include "request/option_table.h"
#include "stages/book_load.h"
#include "stages/book_tables.h"
#include "words/book_hints.h"
#include "words/page_number_texts.h"
#include "words/report_verdict.h"
#include "words/table_texts.h"
#include "words/target_format_texts.h"

namespace run {
namespace {

platform::Text EncodingName(const braille::BookReport& report) {
  switch (report.encoding) {
    case braille::TextEncoding::kAnsi:
      return console::Format(u"ANSI (Codepage %s)", {console::DecimalText(report.ansi_code_page)});
    case braille::TextEncoding::kUtf8:
      return u"UTF-8";
    case braille::TextEncoding::kUtf16LittleEndian:
      return u"UTF-16 LE";
    case braille::TextEncoding::kUtf16BigEndian:
      return u"UTF-16 BE";
    case braille::TextEncoding::kUtf8WithoutMark:
      return u"UTF-8 ohne BOM (Unicode-Braille)";
  }
  return u"";
}

std::u16string_view LineEndsName(unsigned kinds) {
  switch (kinds) {
    case braille::kNoLineEnd:
      return u"keine";
    case braille::kCrLfLineEnd:
      return u"CR LF";
    case braille::kCrLineEnd:
      return u"CR";
    case braille::kLfLineEnd:
      return u"LF";
    default:
      return u"gemischt";
  }
}

platform::Text LinesPerPage(const braille::BookReport& report) {
  if (report.fewest_lines == report.most_lines) return console::DecimalText(report.most_lines);
  return console::Format(u"%s bis %s", {console::DecimalText(report.fewest_lines),
                                        console::DecimalText(report.most_lines)});
}

// The most lines a page holds, where they were chosen, and how many pages
// the load cut for them: "Seitenlänge: höchstens 25 Zeilen (3 Seiten
// geteilt)".
struct PageCut {
  std::uint16_t page_lines = 0;
  std::uint64_t pages_cut = 0;
};

platform::Text PageCutLine(const PageCut& cut) {
  const platform::Text lines =
      cut.page_lines == 1 ? platform::Text(u"1 Zeile")
                          : console::Format(u"%s Zeilen", {console::DecimalText(cut.page_lines)});
  const platform::Text pages =
      cut.pages_cut == 0   ? platform::Text(u"keine Seite")
      : cut.pages_cut == 1 ? platform::Text(u"1 Seite")
                           : console::Format(u"%s Seiten", {console::DecimalText(cut.pages_cut)});
  return console::Format(u"Seitenlänge: höchstens %s (%s geteilt)", {lines, pages});
}

// How the book's characters fit the target table: the table, and the first
// character that does not fit.
struct TableFit {
  platform::Text table;
  std::optional<braille::CellMisfit> misfit;
};

// The checks of a book's characters against its tables in the load's pass:
// from the book's own table into the target, and where no table is named for
// the book, the target's own cells beside, for a book that is not Unicode
// Braille and so is taken to be in the target's table already.
class TableFitChecks {
 public:
  TableFitChecks(const BookTables& tables, braille::TextWatchers& watchers)
      : tables_(tables), own_(BookConversion(tables)), own_check_(*own_) {
    watchers.Add(own_check_);
    if (SourceUnnamed(tables)) {
      alone_ = TargetAlone(tables);
      watchers.Add(alone_check_.emplace(*alone_));
    }
  }

  // The watchers hold the checks where they stand.
  TableFitChecks(const TableFitChecks&) = delete;
  TableFitChecks& operator=(const TableFitChecks&) = delete;

  TableFit Finish() const {
    const bool own = !alone_check_ || own_check_.UnicodeBraille();
    return {tables_.target.name, own ? own_check_.misfit() : alone_check_->misfit()};
  }

 private:
  const BookTables& tables_;
  std::shared_ptr<const braille::CellConversion> own_;
  braille::CellCheck own_check_;
  std::shared_ptr<const braille::CellConversion> alone_;
  std::optional<braille::CellCheck> alone_check_;
};

// The line that names the book: "Indatei: "buch.brl"".
platform::Text InputLine(platform::TextView input_name) {
  return console::Format(u"Indatei: \"%s\"", {input_name});
}

// The report's hints, in the order it shows them. `format`: the one the
// report counted against, where one is given; `table_fit`: how the book's
// characters fit the tables chosen, where they are.
std::vector<platform::Text> ReportHints(const braille::BookReport& report,
                                        const std::optional<braille::TargetFormat>& format,
                                        const std::optional<TableFit>& table_fit) {
  std::vector<platform::Text> hints;
  if (report.pages % 2 == 1 && report.holds_form_feed) {
    hints.push_back(
        console::Format(u"Hinweis: Ungerade Seitenzahl: Die letzte Seite bleibt beim Tausch "
                        u"ohne Partner (%s setzt eine Leerseite davor).",
                        {OptionName(Option::kBlankPartner)}));
  }
  // The page the last two make is counted against the format, and the merge
  // hint names the format it breaks.
  const bool merge_breaks_format =
      format && report.LastPagesMerge() && report.format->merged_page_lines > format->lines;
  for (platform::Text& hint : ExchangeHints(ShapeOf(report), OptionBeforeValue(Option::kPageLines),
                                            true, merge_breaks_format ? format : std::nullopt)) {
    hints.push_back(std::move(hint));
  }
  if (format) {
    for (platform::Text& hint : TargetFormatHints(*format, *report.format)) {
      hints.push_back(std::move(hint));
    }
  }
  if (table_fit && table_fit->misfit) hints.push_back(CellMisfitHint(*table_fit->misfit));
  for (platform::Text& hint : PageNumberHints(report.page_numbers)) {
    hints.push_back(std::move(hint));
  }
  return hints;
}

// What the report decides, by what stops the exchange, in the order the
// exchange judges a book; where nothing does, by the hints it shows.
ReportVerdict VerdictOf(const braille::BookReport& report,
                        const std::optional<braille::TargetFormat>& format,
                        const std::optional<TableFit>& table_fit, std::uint64_t hints) {
  if (report.page_numbers && report.page_numbers->already_exchanged) return ExchangedAlready{};
  if (table_fit && table_fit->misfit) return TableMisfit{table_fit->table};
  if (format && !report.format->Fits()) return FormatMisfit{*format};
  return Embossable{hints};
}

// The lines of the report, after an empty line: its verdict, its facts and,
// after another empty line, its hints; the user asked for them, so a quiet
// run shows them too, after the book's name, which it has left out above.
// A verdict that stops the exchange beeps before it, as a refusal does.
// `cut`: the cut of long pages, where one was made.
void ShowBookReport(console::Console& console, platform::TextView input_name,
                    const braille::BookReport& report, const ReportVerdict& verdict,
                    const std::optional<braille::TargetFormat>& format,
                    const std::optional<PageCut>& cut, const std::optional<TableFit>& table_fit,
                    const std::vector<platform::Text>& hints) {
  console.WriteLine(u"");  // after the progress line, which a quiet run leaves out too
  if (console.HoldsBack()) console.WriteRequestedLine(InputLine(input_name));
  if (StopsExchange(verdict)) console.Beep();
  console.WriteRequestedLine(VerdictLine(verdict));
  console.WriteRequestedLine(console::Format(u"Kodierung: %s", {EncodingName(report)}));
  console.WriteRequestedLine(
      console::Format(u"Zeilenenden: %s", {LineEndsName(report.line_end_kinds)}));
  console.WriteRequestedLine(console::Format(u"Seiten: %s", {console::DecimalText(report.pages)}));
  console.WriteRequestedLine(console::Format(
      u"Blätter (doppelseitig): %s", {console::DecimalText(braille::SheetCount(report.pages))}));
  console.WriteRequestedLine(
      console::Format(u"Leere Seiten: %s", {console::DecimalText(report.blank_pages)}));
  console.WriteRequestedLine(console::Format(u"Zeilen je Seite: %s", {LinesPerPage(report)}));
  if (cut) console.WriteRequestedLine(PageCutLine(*cut));
  console.WriteRequestedLine(console::Format(u"Zeichen je Zeile: höchstens %s",
                                             {console::DecimalText(report.longest_line)}));
  if (format) console.WriteRequestedLine(TargetFormatLine(*format, *report.format));
  if (table_fit) console.WriteRequestedLine(TableFitLine(table_fit->table, !table_fit->misfit));
  if (report.end_mark) console.WriteRequestedLine(u"Dateiende-Zeichen: ja");
  for (const platform::Text& line : PageNumberLines(report.page_numbers)) {
    console.WriteRequestedLine(line);
  }
  if (hints.empty()) return;
  console.WriteRequestedLine(u"");
  for (const platform::Text& hint : hints) console.WriteRequestedLine(hint);
}

}  // namespace

ExitStatus ShowBookInfo(console::Console& console, platform::TextView input_name,
                        const BookChoices& book_choices) {
  const std::optional<braille::TargetFormat>& format = book_choices.format;
  console.WriteLine(InputLine(input_name));
  console.WriteLine(u"");
  braille::BookReportScanner report(format);
  braille::TextWatchers watchers;
  watchers.Add(report);
  std::optional<TableFitChecks> table_checks;
  if (book_choices.tables) table_checks.emplace(*book_choices.tables, watchers);
  platform::File input;
  const LoadOutcome<braille::BookLayout> loaded = LoadForReport(
      console, input_name, input,
      {.ansi_code_page = braille::SystemCodePage(), .watcher = &watchers}, book_choices.page_lines);
  const auto* const book = std::get_if<Loaded<braille::BookLayout>>(&loaded);
  if (book == nullptr) return std::get<ExitStatus>(loaded);
  const braille::BookReport shown = report.Finish(book->layout);
  std::optional<PageCut> cut;
  if (book_choices.page_lines) cut = PageCut{*book_choices.page_lines, book->pages_cut};
  std::optional<TableFit> table_fit;
  if (table_checks) table_fit = table_checks->Finish();
  const std::vector<platform::Text> hints = ReportHints(shown, format, table_fit);
  // A script can stop before embossing a book whose exchange the verdict
  // stops: one exchanged already, or one that does not fit its table or
  // its format.
  const ReportVerdict verdict = VerdictOf(shown, format, table_fit, hints.size());
  ShowBookReport(console, input_name, shown, verdict, format, cut, table_fit, hints);
  return StopsExchange(verdict) ? ExitStatus::kStageFailed : ExitStatus::kSuccess;
}

}  // namespace run
