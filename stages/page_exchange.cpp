#include "stages/page_exchange.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "book/book_files.h"
#include "book/text_watchers.h"
#include "console/format.h"
#include "errors/exception.h"
#include "exchange/cell_check.h"
#include "exchange/exchanged_book_writer.h"
#include "exchange/joined_plans.h"
#include "report/book_report.h"
#include "report/book_shape_count.h"
#include "report/exchanged_book_check.h"
#include "report/page_number_selection.h"
#include "request/option_table.h"
#include "stages/book_load.h"
#include "stages/book_output.h"
#include "stages/book_tables.h"
#include "stages/loaded_input.h"
#include "stages/sheets_by_page_number.h"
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

// Refuses a book with a message that does not name it: where several books
// go into one output (`joined`), the book it concerns follows.
void RefuseUnnamedBook(console::Console& console, platform::TextView message,
                       platform::TextView input_name, bool joined) {
  if (!joined) return Refuse(console, {message});
  Refuse(console, {message, console::Format(u"Das betrifft die Indatei \"%s\".", {input_name})});
}

// The exchange stage's judgement of one book, after its progress line:
// false, after "Fehler!" and why, where the book stands exchanged already,
// its table is not known or a character does not convert, or (`joined`:
// one of several books of the output) its text is empty.
bool Admit(console::Console& console, const LoadedInput& loaded,
           const std::optional<BookTables>& tables, bool joined,
           std::optional<braille::PlannedConversion>& conversion) {
  BookCounts& counts = *loaded.counts;
  const braille::BookLayout& layout = loaded.book->layout.layout;
  if (counts.exchanged_check && counts.exchanged_check->AlreadyExchanged(layout)) {
    RefuseExchangedBook(console, loaded.name);
    return false;
  }
  if (joined && layout.pages == 0) {
    Refuse(console, {console::Format(u"Die Indatei \"%s\" ist leer!", {loaded.name})});
    return false;
  }
  if (!counts.cell_check) return true;
  const braille::CellCheck& check = *counts.cell_check;
  if (SourceUnnamed(*tables) && !check.UnicodeBraille()) {
    Refuse(console, {UnknownSourceMessage(loaded.name, TablesOptionWithValue())});
    return false;
  }
  if (const auto& misfit = check.misfit()) {
    RefuseUnnamedBook(console, CellMisfitMessage(*misfit), loaded.name, joined);
    return false;
  }
  conversion = braille::PlannedConversion{counts.cells, check.FitsAnsiCodePage()};
  return true;
}

// The sheets of each book that the output gets, in the order of the books:
// of the sheets chosen, counted through the books one after the other (each
// from a new sheet), those of that book, counted in it; nothing for a book
// of which none is chosen, and every sheet where none is chosen. Nothing at
// all, after "Fehler!" and why, where a sheet chosen lies beyond the last.
std::optional<std::vector<BookSheets>> SheetsOfEachBook(console::Console& console,
                                                        const braille::SheetSelection& chosen,
                                                        std::span<const LoadedInput> books) {
  std::uint64_t sheets = 0;
  for (const LoadedInput& book : books)
    sheets += braille::SheetCount(book.book->layout.layout.pages);
  if (chosen.Last() > sheets) {
    Refuse(console, {sheets == 1 ? platform::Text(u"Das Buch hat nur 1 Blatt!")
                                 : console::Format(u"Das Buch hat nur %s Blätter!",
                                                   {console::DecimalText(sheets)})});
    return std::nullopt;
  }
  if (chosen.Every()) return std::vector<BookSheets>(books.size(), chosen);
  std::vector<BookSheets> each;
  std::uint64_t before = 0;  // the sheets of the books before
  for (const LoadedInput& book : books) {
    const std::uint64_t own = braille::SheetCount(book.book->layout.layout.pages);
    std::vector<braille::SheetRange> ranges;
    for (const braille::SheetRange& range : chosen.Ranges()) {
      const std::uint64_t first = std::max(range.first, before + 1);
      const std::uint64_t last = std::min(range.last, before + own);
      if (first <= last) ranges.push_back({first - before, last - before});
    }
    each.push_back(ranges.empty() ? BookSheets() : braille::SheetSelection(std::move(ranges)));
    before += own;
  }
  return each;
}

// The sheets of each book that carry the Braille page numbers `wanted`, as
// SheetsByPageNumber chooses them; nothing at all, after "Fehler!" and why,
// where it refuses.
std::optional<std::vector<BookSheets>> SheetsOfPageNumbers(console::Console& console,
                                                           const braille::BraillePageList& wanted,
                                                           std::span<const LoadedInput> books) {
  std::vector<std::optional<braille::PageNumbersFound>> found;
  for (const LoadedInput& book : books) {
    found.push_back(book.counts->page_numbers->Finish(book.book->layout.layout));
  }
  auto chosen = SheetsByPageNumber(wanted, found);
  if (auto* const refusal = std::get_if<PageNumberRefusal>(&chosen)) {
    Refuse(console, {refusal->why});
    return std::nullopt;
  }
  return std::get<std::vector<BookSheets>>(std::move(chosen));
}

// What the hints after the save say of a book: its shape as counted, and
// whether its last sheet is written.
struct ShapeWritten {
  braille::BookShape shape;
  bool last_sheet_written = false;
};

// The hints of each book, after the run's last line: an empty line, a beep,
// and the hints, which a quiet run shows too; where several books went into
// the output, each book's hints after its name.
void ShowEachBooksHints(console::Console& console, std::span<const LoadedInput> books,
                        std::span<const ShapeWritten> shapes, bool joined) {
  bool beeped = false;
  for (std::size_t i = 0; i < books.size(); ++i) {
    const std::vector<platform::Text> hints = ExchangeHints(
        shapes[i].shape, OptionBeforeValue(Option::kPageLines), shapes[i].last_sheet_written);
    if (hints.empty()) continue;
    console.WriteLine(u"");
    if (!beeped) console.Beep();
    beeped = true;
    if (joined) console.WriteLine(console::Format(u"Indatei: \"%s\"", {books[i].name}));
    for (const platform::Text& hint : hints) console.WriteLine(hint);
  }
}

// The parts of the output, each a book with a sheet to write, of each copy
// in turn, in the order of the books, with their plans: the output's one
// encoding is what all the books need, whichever of their sheets are
// written, and only the last part gets the blank partner as asked.
std::vector<BookPart> PlanParts(
    const ExchangeOrder& order, std::span<LoadedInput> books, std::span<const BookSheets> sheets,
    std::span<const std::optional<braille::PlannedConversion>> conversions) {
  std::vector<braille::JoinedBook> each_book;
  for (std::size_t i = 0; i < books.size(); ++i) {
    each_book.push_back({&books[i].book->layout.layout, order.choices, conversions[i]});
  }
  const braille::TextEncoding encoding = braille::JointEncodingOf(each_book);
  std::vector<braille::JoinedBook> joined_books;
  std::vector<LoadedInput*> part_books;
  for (std::uint16_t copy = 0; copy < order.copies; ++copy) {
    for (std::size_t i = 0; i < books.size(); ++i) {
      if (!sheets[i]) continue;
      braille::ExchangeChoices choices = order.choices;
      choices.blank_partner = false;
      choices.sheets = *sheets[i];
      joined_books.push_back({&books[i].book->layout.layout, choices, conversions[i]});
      part_books.push_back(&books[i]);
    }
  }
  joined_books.back().choices.blank_partner = order.choices.blank_partner;
  const std::vector<braille::ExchangePlan> plans = braille::PlanJoined(joined_books, encoding);
  std::vector<BookPart> parts;
  parts.reserve(plans.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    parts.push_back({&part_books[i]->input, &*part_books[i]->book, plans[i]});
  }
  return parts;
}

// The exchange of every book in `inputs` into the one output, one after the
// other, each from a new sheet, `order.copies` times; `joined` where the
// books are several files (the transcript names the output first, then
// each book before its load).
ExitStatus ExchangeBooks(console::Console& console, std::span<const platform::Text> inputs,
                         platform::TextView output, const ExchangeOrder& order, bool joined) {
  if (joined) {
    console.WriteLine(console::Format(u"Outdatei: \"%s\"", {output}));
    console.WriteLine(u"");
  } else {
    ShowFileNames(console, {inputs.front(), platform::Text(output)});
  }
  // The code page is asked for once: each layout keeps it for the save.
  const braille::CodePage ansi_code_page = braille::SystemCodePage();
  std::vector<LoadedInput> books(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    books[i].name = inputs[i];
    if (joined) console.WriteLine(console::Format(u"Indatei: \"%s\"", {inputs[i]}));
    if (const auto failed = LoadInput(console, order, ansi_code_page, books[i])) return *failed;
  }

  console.WriteText(u"Wechsle Seiten...");
  std::vector<std::optional<braille::PlannedConversion>> conversions(books.size());
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (!Admit(console, books[i], order.book.tables, joined, conversions[i])) {
      return ExitStatus::kStageFailed;
    }
  }
  const auto sheets = order.braille_pages
                          ? SheetsOfPageNumbers(console, *order.braille_pages, books)
                          : SheetsOfEachBook(console, order.choices.sheets, books);
  if (!sheets) return ExitStatus::kStageFailed;
  // The book the output ends with: of the others, a form feed ends the last
  // page, so that it never runs into its partner.
  std::size_t last_book = 0;
  for (std::size_t i = 0; i < books.size(); ++i) {
    if ((*sheets)[i]) last_book = i;
  }
  // What each book's count found, now that the sheets written are known:
  // the last two pages merge only where the last sheet is written and the
  // output ends with them.
  std::vector<ShapeWritten> shapes;
  for (std::size_t i = 0; i < books.size(); ++i) {
    BookCounts& counts = *books[i].counts;
    const braille::BookLayout& layout = books[i].book->layout.layout;
    const BookSheets& own = (*sheets)[i];
    const bool last_sheet_written =
        i == last_book && own && own->Holds(braille::SheetCount(layout.pages));
    if (!counts.format_count) {
      shapes.push_back({counts.shape_count.Finish(layout), last_sheet_written});
      continue;
    }
    const braille::BookReport report = counts.format_count->Finish(
        layout, last_sheet_written ? braille::LastSheet::kWritten : braille::LastSheet::kLeftOut);
    shapes.push_back({ShapeOf(report), last_sheet_written});
    if (!report.format->Fits()) {
      RefuseUnnamedBook(console, FormatMismatchMessage(*order.book.format, *report.format),
                        books[i].name, joined);
      return ExitStatus::kStageFailed;
    }
  }
  std::vector<BookPart> parts = PlanParts(order, books, *sheets, conversions);
  console.WriteLine(u"OK.");
  if (!SaveOutput(console, output, parts)) return ExitStatus::kStageFailed;
  ShowEachBooksHints(console, books, shapes, joined);
  return ExitStatus::kSuccess;
}

}  // namespace

ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const ExchangeOrder& order) {
  return ExchangeBooks(console, std::span(&names.input, 1), names.output, order, false);
}

ExitStatus ExchangeJoined(console::Console& console, std::span<const platform::Text> inputs,
                          platform::TextView output, const ExchangeOrder& order) {
  return ExchangeBooks(console, inputs, output, order, true);
}

bool SaveOutput(console::Console& console, platform::TextView output_name,
                std::span<const BookPart> parts) {
  console.WriteText(console::Format(u"Speichere Outdatei \"%s\"...", {output_name}));
  FailureScene scene{.stage = FailureScene::Stage::kSave, .file_name = output_name};
  const auto failure = StageWorkFailure([&] { WriteBook(console, output_name, parts, scene); });
  // The book is saved whatever the console does now: a console that cannot
  // take the "OK." fails as the console, not as the save.
  if (!failure) {
    console.WriteLine(u"OK.");
    return true;
  }
  ReportStageFailure(console, u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", *failure,
                     scene);
  return false;
}

}  // namespace run
