#include "stages/page_exchange.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "book/book_files.h"
#include "book/text_watchers.h"
#include "console/format.h"
#include "errors/exception.h"
#include "exchange/exchanged_book_writer.h"
#include "report/exchanged_book_check.h"
#include "report/format_check.h"
#include "request/option_table.h"
#include "stages/book_load.h"
#include "stages/provisional_output.h"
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

// Where the save goes: the bytes are dropped, and only the failures of
// reading the book again count.
class DiscardingSink : public braille::BookSink {
 public:
  void Write(std::span<const std::string_view>) override {}
};

// Raises InOutError unless the output, open or reached, is neither the input
// nor the file of the console's standard output.
template <typename Output>
void CheckNeitherInputNorConsole(const console::Console& console, const Output& output,
                                 const platform::FileIdentity& input) {
  // A device may have no identity to tell (NUL on Windows): it is no file,
  // and so neither of the two.
  platform::FileStamp stamp;
  const platform::ErrorCode stamped = output.Stamp(stamp);
  if (!output.IsStream()) errors::ThrowOnError(stamped);
  if (stamped != platform::ErrorCode::kSuccess) return;
  if (stamp.identity == input) throw errors::InOutError(errors::FailureReason::kOutputIsInput);
  // The run decided where its text goes from what the name reached then;
  // a name that has come to reach the console's file since is taken by it.
  if (console.WritesToStandardOutput() &&
      platform::IdentityOf(platform::StandardStream::kOutput) == stamp.identity) {
    throw errors::InOutError(platform::ErrorCode::kSharingViolation);
  }
}

// Opens the output and readies it for the save. Which file it is, is asked
// of the open file before anything about it changes, its rights included:
// never the input, whatever route the name takes to it, and never the
// console's standard output. A named regular file is then emptied;
// standard output is written where it stands.
platform::File ReachOutput(const console::Console& console, platform::TextView name,
                           const platform::FileIdentity& input) {
  if (NamesStandardStream(name)) {
    platform::File output;
    errors::ThrowOnError(output.OpenStandardOutput());
    CheckNeitherInputNorConsole(console, output, input);
    return output;
  }
  platform::ReachedOutput reached;
  errors::ThrowOnError(reached.Open(name));
  CheckNeitherInputNorConsole(console, reached, input);
  platform::File output;
  errors::ThrowOnError(reached.MakeWritable(output));
  if (!output.IsStream()) errors::ThrowOnError(output.Truncate(0));
  return output;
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

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  errors::ThrowOnError(input.Stamp(now));
  if (now != loaded) throw errors::InOutError(errors::FailureReason::kBookChanged);
}

}  // namespace

ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const braille::ExchangeChoices& choices,
                         const std::optional<braille::TargetFormat>& format) {
  ShowFileNames(console, names);
  platform::File input;
  // The format is counted in the load's pass, and only where one is chosen;
  // the page numbers are read there too, unless the book is to be exchanged
  // whatever they show.
  braille::TextWatchers watchers;
  std::optional<braille::FormatCheck> format_check;
  if (format) watchers.Add(format_check.emplace(*format));
  std::optional<braille::ExchangedBookCheck> exchanged_check;
  if (!choices.exchange_again) watchers.Add(exchanged_check.emplace());
  // The code page is asked for once: the layout keeps it for the save.
  const LoadOutcome<braille::FingerprintedLayout> loaded =
      LoadForSave(console, names.input, input,
                  {.ansi_code_page = braille::SystemCodePage(), .watcher = &watchers});
  const LoadedBook* const book = std::get_if<LoadedBook>(&loaded);
  if (book == nullptr) return std::get<ExitStatus>(loaded);
  if (exchanged_check && exchanged_check->AlreadyExchanged(book->layout.layout)) {
    RefuseExchangedBook(console, names.input);
    return ExitStatus::kStageFailed;
  }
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
  const braille::ExchangePlan plan = PlanExchange(layout, choices);
  console.WriteLine(u"OK.");
  return plan;
}

bool SaveOutput(console::Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const braille::ExchangePlan& plan) {
  console.WriteText(console::Format(u"Speichere Outdatei \"%s\"...", {output_name}));
  const bool saved = StageWorkDone([&] {
    platform::File output = ReachOutput(console, output_name, book.stamp.identity);
    CheckUnchanged(input, book.stamp);
    braille::FileSource source(input);
    // What a stream has received cannot be taken back: it is sent nothing
    // before the book has been read again and found as the load found it.
    if (output.IsStream()) {
      DiscardingSink nowhere;
      braille::WriteExchangedBook(source, book.layout, plan, nowhere);
    }
    ProvisionalOutput provisional(output);
    braille::FileSink sink(output);
    braille::WriteExchangedBook(source, book.layout, plan, sink);
    CheckUnchanged(input, book.stamp);
    // An empty text leaves an empty file, which is no saved book.
    if (book.layout.layout.pages == 0) {
      throw errors::InOutError(errors::FailureReason::kEmptyText);
    }
    provisional.Keep();
    errors::ThrowOnError(output.Close());
  });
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
