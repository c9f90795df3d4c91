#include "run/page_exchange.h"

#include "braille/book_files.h"
#include "braille/exchanged_book_writer.h"
#include "console/format.h"
#include "errors/exception.h"

namespace run {
namespace {

// Completes the open progress line of a failed stage and names the file.
void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        std::u16string_view file_name) {
  console.Beep();
  console.WriteLine(u"Fehler!");
  console.WriteLine(console::Format(message_format, {file_name}));
}

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  errors::ThrowOnError(input.Stamp(now));
  if (now != loaded) throw errors::InOutError(errors::FailureReason::kBookChanged);
}

}  // namespace

ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const ExchangeChoices& choices, InputFile input) {
  ShowFileNames(console, names);
  // The code page is asked for once: the layout keeps it for the save.
  const std::optional<LoadedBook> book =
      LoadInput(console, names.input, input, platform::AnsiCodePage());
  if (!book) return ExitStatus::kStageFailed;
  const std::optional<braille::ExchangePlan> plan = PlanSwap(console, book->layout, choices);
  if (!plan) return ExitStatus::kStageFailed;
  return SaveOutput(console, names.output, input.file, *book, *plan) ? ExitStatus::kSuccess
                                                                     : ExitStatus::kStageFailed;
}

void ShowFileNames(console::Console& console, const FileNames& names) {
  console.WriteLine(console::Format(u"Indatei: \"%s\"", {names.input}));
  console.WriteLine(console::Format(u"Outdatei: \"%s\"", {names.output}));
  console.WriteLine(u"");
}

std::optional<LoadedBook> LoadInput(console::Console& console, platform::TextView input_name,
                                    InputFile& input, std::uint32_t ansi_code_page,
                                    braille::TextWatcher* watcher,
                                    braille::PageFingerprint fingerprint) {
  console.WriteText(console::Format(u"Lade Indatei \"%s\"...", {input_name}));
  try {
    return errors::RaisingOutOfMemory([&] {
      errors::ThrowOnError(input.open_error);
      if (!input.file.IsOpen()) {
        errors::ThrowOnError(input.file.Open(input_name, platform::File::Mode::kReadShared));
      }
      LoadedBook book;
      errors::ThrowOnError(input.file.Stamp(book.stamp));
      braille::FileReader reader(input.file);
      const std::optional<braille::BookLayout> layout =
          braille::ScanBook(reader, ansi_code_page, platform::CodePageKeepsBytes(ansi_code_page),
                            braille::kLoadBlockSize, watcher, fingerprint);
      if (!layout) throw errors::InOutError(errors::FailureReason::kNotDecodable);
      book.layout = *layout;
      console.WriteLine(u"OK.");
      return book;
    });
  } catch (const errors::Exception&) {
  }
  input.file.Close();
  ReportStageFailure(console, u"Die Indatei \"%s\" konnte nicht geladen werden!", input_name);
  return std::nullopt;
}

std::optional<braille::ExchangePlan> PlanSwap(console::Console& console,
                                              const braille::BookLayout& layout,
                                              const ExchangeChoices& choices) {
  console.WriteText(u"Wechsle Seiten...");
  const std::uint64_t sheets = braille::SheetCount(layout.pages);
  if (choices.sheets.Last() > sheets) {
    console.Beep();
    console.WriteLine(u"Fehler!");
    console.WriteLine(sheets == 1 ? platform::Text(u"Das Buch hat nur 1 Blatt!")
                                  : console::Format(u"Das Buch hat nur %s Blätter!",
                                                    {console::DecimalText(sheets)}));
    return std::nullopt;
  }
  braille::ExchangePlan plan = PlanExchange(layout);
  plan.blank_partner = choices.blank_partner;
  plan.sheets = choices.sheets;
  console.WriteLine(u"OK.");
  return plan;
}

bool SaveOutput(console::Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const braille::ExchangePlan& plan) {
  console.WriteText(console::Format(u"Speichere Outdatei \"%s\"...", {output_name}));
  platform::File output;
  try {
    errors::RaisingOutOfMemory([&] {
      const bool standard_output = NamesStandardStream(output_name);
      // A name that reaches the input by any route is refused before
      // anything about the file changes, its permissions included.
      if (OutputIdentity(output_name) == book.stamp.identity) {
        throw errors::InOutError(errors::FailureReason::kOutputIsInput);
      }
      if (standard_output) {
        errors::ThrowOnError(output.OpenStandardOutput());
      } else {
        // An existing read-only output file is replaced like any other (a
        // device or a FIFO keeps its rights).
        platform::MakeReplaceable(output_name);
        errors::ThrowOnError(output.Open(output_name, platform::File::Mode::kWriteExclusive));
      }
      // Emptied only once the open file is known not to be the input: a name
      // that has become a link to the input since must not destroy it.
      // A device may have no identity to tell (NUL on Windows): it is no
      // file, and so not the input.
      platform::FileStamp output_stamp;
      const platform::ErrorCode stamped = output.Stamp(output_stamp);
      if (!output.IsStream()) errors::ThrowOnError(stamped);
      if (stamped == platform::ErrorCode::kSuccess &&
          output_stamp.identity == book.stamp.identity) {
        throw errors::InOutError(errors::FailureReason::kOutputIsInput);
      }
      CheckUnchanged(input, book.stamp);
      // A device or a FIFO takes the book as a stream.
      if (!output.IsStream()) errors::ThrowOnError(output.Truncate(0));
      braille::FileSource source(input);
      braille::FileSink sink(output);
      braille::WriteExchangedBook(source, book.layout, plan, sink);
      CheckUnchanged(input, book.stamp);
      errors::ThrowOnError(output.Close());
      // An empty text leaves an empty file, which is no saved book.
      if (book.layout.pages == 0) {
        throw errors::InOutError(errors::FailureReason::kEmptyText);
      }
      console.WriteLine(u"OK.");
    });
    return true;
  } catch (const errors::InOutError& failure) {
    // No book of two versions is left under the output's name.
    if (failure.reason() == errors::FailureReason::kBookChanged && output.IsOpen() &&
        !output.IsStream()) {
      (void)output.Truncate(0);
    }
  } catch (const errors::Exception&) {
  }
  ReportStageFailure(console, u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", output_name);
  return false;
}

}  // namespace run
