#include "run/page_exchange.h"

#include "braille/book_files.h"
#include "braille/exchanged_book_writer.h"
#include "console/exception.h"
#include "console/format.h"

namespace {

// Completes the open progress line of a failed stage and names the file.
void ReportStageFailure(Console& console, std::u16string_view message_format,
                        std::u16string_view file_name) {
  console.Beep();
  console.WriteLine(u"Fehler!");
  console.WriteLine(Format(message_format, {file_name}));
}

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  ThrowOnError(input.Stamp(now));
  if (now != loaded) throw BookChanged();
}

}  // namespace

ExitStatus ExchangePages(Console& console, const FileNames& names) {
  ShowFileNames(console, names);
  platform::File input;
  const std::optional<LoadedBook> book = LoadInput(console, names.input, input);
  if (!book) return ExitStatus::kStageFailed;
  const ExchangePlan plan = PlanSwap(console, book->layout);
  return SaveOutput(console, names.output, input, *book, plan) ? ExitStatus::kSuccess
                                                               : ExitStatus::kStageFailed;
}

void ShowFileNames(Console& console, const FileNames& names) {
  console.WriteLine(Format(u"Indatei: \"%s\"", {names.input}));
  console.WriteLine(Format(u"Outdatei: \"%s\"", {names.output}));
  console.WriteLine(u"");
}

std::optional<LoadedBook> LoadInput(Console& console, platform::TextView input_name,
                                    platform::File& input) {
  console.WriteText(Format(u"Lade Indatei \"%s\"...", {input_name}));
  try {
    return RaisingOutOfMemory([&] {
      ThrowOnError(input.Open(input_name, platform::File::Mode::kReadShared));
      LoadedBook book;
      ThrowOnError(input.Stamp(book.stamp));
      FileReader reader(input);
      // The code page is asked for once: the layout keeps it for the save.
      const std::uint32_t ansi_code_page = platform::AnsiCodePage();
      const std::optional<BookLayout> layout =
          ScanBook(reader, ansi_code_page, platform::CodePageKeepsBytes(ansi_code_page));
      if (!layout) throw InOutError(platform::ErrorCode::kNoUnicodeTranslation);
      book.layout = *layout;
      console.WriteLine(u"OK.");
      return book;
    });
  } catch (const Exception&) {
  }
  input.Close();
  ReportStageFailure(console, u"Die Indatei \"%s\" konnte nicht geladen werden!", input_name);
  return std::nullopt;
}

ExchangePlan PlanSwap(Console& console, const BookLayout& layout) {
  console.WriteText(u"Wechsle Seiten...");
  const ExchangePlan plan = PlanExchange(layout);
  console.WriteLine(u"OK.");
  return plan;
}

bool SaveOutput(Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const ExchangePlan& plan) {
  console.WriteText(Format(u"Speichere Outdatei \"%s\"...", {output_name}));
  platform::File output;
  try {
    RaisingOutOfMemory([&] {
      // A name that reaches the input by any route is refused before
      // anything about the file changes, its permissions included.
      if (platform::IdentityOf(output_name) == book.stamp.identity) {
        throw InOutError(platform::ErrorCode::kAccessDenied);
      }
      // An existing read-only output file is replaced like any other (a
      // device or a FIFO keeps its rights).
      platform::MakeReplaceable(output_name);
      ThrowOnError(output.Open(output_name, platform::File::Mode::kWriteExclusive));
      // Emptied only once the open file is known not to be the input: a name
      // that has become a link to the input since must not destroy it.
      platform::FileStamp output_stamp;
      ThrowOnError(output.Stamp(output_stamp));
      if (output_stamp.identity == book.stamp.identity) {
        throw InOutError(platform::ErrorCode::kAccessDenied);
      }
      CheckUnchanged(input, book.stamp);
      // A device or a FIFO takes the book as a stream.
      if (!output.IsStream()) ThrowOnError(output.Truncate(0));
      FileSource source(input);
      FileSink sink(output);
      WriteExchangedBook(source, book.layout, plan, sink);
      CheckUnchanged(input, book.stamp);
      ThrowOnError(output.Close());
      // An empty text leaves an empty file, which is no saved book.
      if (book.layout.pages == 0) {
        throw InOutError(platform::ErrorCode::kInvalidData);
      }
      console.WriteLine(u"OK.");
    });
    return true;
  } catch (const BookChanged&) {
    // No book of two versions is left under the output's name.
    if (output.IsOpen() && !output.IsStream()) (void)output.Truncate(0);
  } catch (const Exception&) {
  }
  ReportStageFailure(console, u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", output_name);
  return false;
}
