#include "stages/page_exchange.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "book/book_files.h"
#include "book/text_watchers.h"
#include "console/format.h"
#include "errors/exception.h"
#include "exchange/cell_check.h"
#include "exchange/exchanged_book_writer.h"
#include "report/book_report.h"
#include "report/book_shape_count.h"
#include "report/exchanged_book_check.h"
#include "request/option_table.h"
#include "stages/book_load.h"
#include "stages/book_output.h"
#include "stages/book_tables.h"
#include "stages/stage_work.h"
#include "words/book_hints.h"
#include "words/table_texts.h"
#include "words/target_format_texts.h"

namespace run {
namespace {

// Writes the two file names and an empty line.
void ShowFileNames(console::Console& console, const FileNames& names) {
  console.WriteLine(console::Format(u"Indatei: \"%s\"", {names.input}));
  console.WriteLine(console::Format(u"Outdatei: \"%s\"", {names.output}));
  console.WriteLine(u"");
}

// What the report knows of a book whose exchange will likely come out wrong,
// after the run's last line: an empty line, a beep, and the hints, which a
// quiet run shows too.
void ShowExchangeHints(console::Console& console, const braille::BookShape& book,
                       bool last_sheet_written) {
  const std::vector<platform::Text> hints =
      ExchangeHints(book, OptionBeforeValue(Option::kPageLines), last_sheet_written);
  if (hints.empty()) return;
  console.WriteLine(u"");
  console.Beep();
  for (const platform::Text& hint : hints) console.WriteLine(hint);
}

// Completes the open progress line of a stage that refuses the book: a beep,
// "Fehler!" and why.
void Refuse(console::Console& console, std::initializer_list<platform::TextView> why) {
  console.Beep();
  console.WriteLine(u"Fehler!");
  for (const platform::TextView line : why) console.WriteLine(line);
}

// The exchange's refusal of a book whose pages stand exchanged already, with
// the option that exchanges it all the same, as this platform spells it.
void RefuseExchangedBook(console::Console& console, platform::TextView input_name) {
  const OptionNames& again = NamesInUse(EntryOf(Option::kExchangeAgain));
  const std::u16string_view option =
      again.long_name.empty() ? again.short_names[0] : again.long_name;
  console.WriteText(u"Wechsle Seiten...");
  Refuse(console, {console::Format(u"Die Indatei \"%s\" ist schon getauscht: Ihre "
                                   u"Brailleseitenzahlen stehen paarweise vertauscht!",
                                   {input_name}),
                   console::Format(u"Mit %s wird sie trotzdem getauscht.", {option})});
}

// The option that names the book's table, with its value, as this platform
// spells it: "-t QUELLE:ZIEL".
platform::Text TablesOptionWithValue() {
  return platform::Text(OptionName(Option::kTables)) +
         platform::Text(ValueJoinersInUse().short_help) + u"QUELLE:ZIEL";
}

// The conversion of a book whose characters `check` saw; nothing, after the
// exchange's "Fehler!" and why, where the book's table is not known or a
// character does not convert.
std::optional<braille::PlannedConversion> ConversionOf(
    console::Console& console, platform::TextView input_name, const BookTables& tables,
    const std::shared_ptr<const braille::CellConversion>& cells, const braille::CellCheck& check) {
  const auto refuse = [&](platform::TextView why) {
    console.WriteText(u"Wechsle Seiten...");
    Refuse(console, {why});
    return std::nullopt;
  };
  if (SourceUnnamed(tables) && !check.UnicodeBraille()) {
    return refuse(UnknownSourceMessage(input_name, TablesOptionWithValue()));
  }
  if (const auto& misfit = check.misfit()) return refuse(CellMisfitMessage(*misfit));
  return braille::PlannedConversion{cells, check.FitsAnsiCodePage()};
}

}  // namespace

ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const braille::ExchangeChoices& choices, const BookChoices& book_choices) {
  const std::optional<braille::TargetFormat>& format = book_choices.format;
  ShowFileNames(console, names);
  platform::File input;
  // The book is counted in the load's pass, for the hints after the save:
  // where a format is chosen, by the report's count, which the guard needs;
  // else by the count of its shape alone. The page numbers are read there
  // too, unless the book is to be exchanged whatever they show.
  braille::TextWatchers watchers;
  std::optional<braille::BookReportScanner> format_count;
  braille::BookShapeCount shape_count;
  if (format) {
    watchers.Add(format_count.emplace(format, braille::BraillePageNumbers::kSkipped));
  } else {
    watchers.Add(shape_count);
  }
  std::optional<braille::ExchangedBookCheck> exchanged_check;
  if (!choices.exchange_again) watchers.Add(exchanged_check.emplace());
  // Where the characters go into another table, each is checked in the same
  // pass, so that a book that cannot be converted is refused before the save.
  std::shared_ptr<const braille::CellConversion> cells;
  std::optional<braille::CellCheck> cell_check;
  if (book_choices.tables) {
    cells = BookConversion(*book_choices.tables);
    watchers.Add(cell_check.emplace(*cells));
  }
  // The code page is asked for once: the layout keeps it for the save.
  const LoadOutcome<braille::FingerprintedLayout> loaded = LoadForSave(
      console, names.input, input,
      {.ansi_code_page = braille::SystemCodePage(), .watcher = &watchers}, book_choices.page_lines);
  const LoadedBook* const book = std::get_if<LoadedBook>(&loaded);
  if (book == nullptr) return std::get<ExitStatus>(loaded);
  if (exchanged_check && exchanged_check->AlreadyExchanged(book->layout.layout)) {
    RefuseExchangedBook(console, names.input);
    return ExitStatus::kStageFailed;
  }
  std::optional<braille::PlannedConversion> conversion;
  if (cell_check) {
    conversion = ConversionOf(console, names.input, *book_choices.tables, cells, *cell_check);
    if (!conversion) return ExitStatus::kStageFailed;
  }
  const braille::BookLayout& layout = book->layout.layout;
  // The last two pages merge only where the last sheet is written.
  const bool last_sheet_written = choices.sheets.Holds(braille::SheetCount(layout.pages));
  std::optional<braille::FormatFindings> findings;
  braille::BookShape shape;
  if (format_count) {
    const braille::BookReport report = format_count->Finish(
        layout, last_sheet_written ? braille::LastSheet::kWritten : braille::LastSheet::kLeftOut);
    findings = report.format;
    shape = ShapeOf(report);
  } else {
    shape = shape_count.Finish(layout);
  }
  const std::optional<braille::ExchangePlan> plan =
      PlanSwap(console, layout, choices, format, findings, conversion);
  if (!plan) return ExitStatus::kStageFailed;
  if (!SaveOutput(console, names.output, input, *book, *plan)) return ExitStatus::kStageFailed;
  ShowExchangeHints(console, shape, last_sheet_written);
  return ExitStatus::kSuccess;
}

std::optional<braille::ExchangePlan> PlanSwap(
    console::Console& console, const braille::BookLayout& layout,
    const braille::ExchangeChoices& choices, const std::optional<braille::TargetFormat>& format,
    const std::optional<braille::FormatFindings>& findings,
    const std::optional<braille::PlannedConversion>& conversion) {
  console.WriteText(u"Wechsle Seiten...");
  const auto refuse = [&](platform::TextView message) {
    Refuse(console, {message});
    return std::nullopt;
  };
  const std::uint64_t sheets = braille::SheetCount(layout.pages);
  if (choices.sheets.Last() > sheets) {
    return refuse(sheets == 1 ? platform::Text(u"Das Buch hat nur 1 Blatt!")
                              : console::Format(u"Das Buch hat nur %s Blätter!",
                                                {console::DecimalText(sheets)}));
  }
  if (format && findings && !findings->Fits()) {
    return refuse(FormatMismatchMessage(*format, *findings));
  }
  const braille::ExchangePlan plan = PlanExchange(layout, choices, conversion);
  console.WriteLine(u"OK.");
  return plan;
}

bool SaveOutput(console::Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const braille::ExchangePlan& plan) {
  console.WriteText(console::Format(u"Speichere Outdatei \"%s\"...", {output_name}));
  const bool saved = StageWorkDone([&] { WriteBook(console, output_name, input, book, plan); });
  // The book is saved whatever the console does now: a console that cannot
  // take the "OK." fails as the console, not as the save.
  if (saved) {
    console.WriteLine(u"OK.");
    return true;
  }
  ReportStageFailure(console, u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", output_name);
  return false;
}

}  // namespace run
