#include "stages/book_info.h"

#include <memory>
#include <optional>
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

// The lines of the report, after an empty line, and its hints; the user
// asked for them, so a quiet run shows them too. `format`: the one the
// report counted against, where one is given; `cut`: the cut of long pages,
// where one was made; `table_fit`: how the book's characters fit the tables
// chosen, where they are.
void ShowBookReport(console::Console& console, const braille::BookReport& report,
                    const std::optional<braille::TargetFormat>& format,
                    const std::optional<PageCut>& cut, const std::optional<TableFit>& table_fit) {
  console.WriteLine(u"");  // after the progress line, which a quiet run leaves out too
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

  const bool odd_last_page = report.pages % 2 == 1 && report.holds_form_feed;
  // The page the last two make is counted against the format, and the merge
  // hint names the format it breaks.
  const bool merge_breaks_format =
      format && report.LastPagesMerge() && report.format->merged_page_lines > format->lines;
  const std::vector<platform::Text> exchange_hints =
      ExchangeHints(ShapeOf(report), OptionBeforeValue(Option::kPageLines), true,
                    merge_breaks_format ? format : std::nullopt);
  const std::vector<platform::Text> format_hints =
      format ? TargetFormatHints(*format, *report.format) : std::vector<platform::Text>();
  const std::vector<platform::Text> number_hints = PageNumberHints(report.page_numbers);
  const bool table_hint = table_fit && table_fit->misfit;
  if (!odd_last_page && exchange_hints.empty() && format_hints.empty() && number_hints.empty() &&
      !table_hint) {
    return;
  }
  console.WriteRequestedLine(u"");
  if (odd_last_page) {
    console.WriteRequestedLine(
        console::Format(u"Hinweis: Ungerade Seitenzahl: Die letzte Seite bleibt beim Tausch "
                        u"ohne Partner (%s setzt eine Leerseite davor).",
                        {OptionName(Option::kBlankPartner)}));
  }
  for (const platform::Text& hint : exchange_hints) console.WriteRequestedLine(hint);
  for (const platform::Text& hint : format_hints) console.WriteRequestedLine(hint);
  if (table_hint) console.WriteRequestedLine(CellMisfitHint(*table_fit->misfit));
  for (const platform::Text& hint : number_hints) console.WriteRequestedLine(hint);
}

}  // namespace

ExitStatus ShowBookInfo(console::Console& console, platform::TextView input_name,
                        const BookChoices& book_choices) {
  const std::optional<braille::TargetFormat>& format = book_choices.format;
  console.WriteLine(console::Format(u"Indatei: \"%s\"", {input_name}));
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
  ShowBookReport(console, shown, format, cut, table_fit);
  // A script can stop before embossing a book that does not fit its format
  // or its table, or one exchanged already.
  const bool misfit = (shown.format && !shown.format->Fits()) || (table_fit && table_fit->misfit);
  const bool exchanged = shown.page_numbers && shown.page_numbers->already_exchanged;
  return misfit || exchanged ? ExitStatus::kStageFailed : ExitStatus::kSuccess;
}

}  // namespace run
