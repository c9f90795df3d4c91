#include "stages/page_exchange.h"

#include <span>
#include <string_view>
#include <utility>

#include "book/book_files.h"
#include "console/format.h"
#include "errors/exception.h"
#include "exchange/exchanged_book_writer.h"
#include "report/format_check.h"
#include "stages/book_load.h"
#include "stages/book_output.h"
#include "stages/stage_work.h"
#include "words/target_format_texts.h"

namespace run {
namespace {

// Writes the two file names and an empty line.
void ShowFileNames(console::Console& console, const FileNames& names) {
  console.WriteLine(console::Format(u"Indatei: \"%s\"", {names.input}));
  console.WriteLine(console::Format(u"Outdatei: \"%s\"", {names.output}));
  console.WriteLine(u"");
}

}  // namespace

ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const braille::ExchangeChoices& choices,
                         const std::optional<braille::TargetFormat>& format) {
  ShowFileNames(console, names);
  platform::File input;
  // The format is counted in the load's pass, and only where one is chosen;
  // the page numbers, which only the report shows, are not read.
  std::optional<braille::FormatCheck> format_check;
  if (format) format_check.emplace(*format);
  // The code page is asked for once: the layout keeps it for the save.
  const LoadOutcome<braille::FingerprintedLayout> loaded =
      LoadForSave(console, names.input, input,
                  {.ansi_code_page = braille::SystemCodePage(),
                   .watcher = format_check ? &*format_check : nullptr});
  const LoadedBook* const book = std::get_if<LoadedBook>(&loaded);
  if (book == nullptr) return std::get<ExitStatus>(loaded);
  std::optional<braille::FormatFindings> findings;
  if (format_check) findings = format_check->Finish(book->layout.layout);
  const std::optional<braille::ExchangePlan> plan =
      PlanSwap(console, book->layout.layout, choices, format, findings);
  if (!plan) return ExitStatus::kStageFailed;
  return SaveOutput(console, names.output, input, *book, *plan) ? ExitStatus::kSuccess
                                                                : ExitStatus::kStageFailed;
}

std::optional<braille::ExchangePlan> PlanSwap(
    console::Console& console, const braille::BookLayout& layout,
    const braille::ExchangeChoices& choices, const std::optional<braille::TargetFormat>& format,
    const std::optional<braille::FormatFindings>& findings) {
  console.WriteText(u"Wechsle Seiten...");
  const auto refuse = [&](platform::TextView message) {
    console.Beep();
    console.WriteLine(u"Fehler!");
    console.WriteLine(message);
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
  const braille::ExchangePlan plan = PlanExchange(layout, choices);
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
