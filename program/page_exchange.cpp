#include "program/page_exchange.h"

#include <new>
#include <vector>

#include "braille/book_files.h"
#include "braille/exchanged_book_writer.h"
#include "console/exception.h"
#include "console/format.h"
#include "console/konsole.h"
#include "program/run_state.h"

namespace {

// The input is read in blocks of this size.
constexpr std::size_t kLoadBlockSize = std::size_t{1} << 20;

// Completes the open progress line of a failed stage and names the file.
void ReportStageFailure(std::u16string_view message_format, std::u16string_view file_name) {
  ExitCode = ExitStatus::kStageFailed;
  Beep();
  WriteLine(u"Fehler!");
  WriteLine(Format(message_format, {file_name}));
}

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  ThrowOnError(input.Stamp(now));
  if (now != loaded) throw EInOutError(platform::ErrorCode::kInvalidData);
}

}  // namespace

void RunExchange() {
  try {
    ShowDateien();
    platform::File input;
    const std::optional<LoadedBook> book = LoadInDatei(input);
    if (!book) return;
    const ExchangePlan plan = SwapPages(book->layout);
    SaveOutDatei(input, *book, plan);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

void ShowDateien() {
  WriteLine(Format(u"Indatei: \"%s\"", {InDatei}));
  WriteLine(Format(u"Outdatei: \"%s\"", {OutDatei}));
  WriteLine(u"");
}

std::optional<LoadedBook> LoadInDatei(platform::File& input) {
  WriteText(Format(u"Lade Indatei \"%s\"...", {InDatei}));
  try {
    ThrowOnError(input.Open(InDatei, platform::File::Mode::kReadShared));
    LoadedBook book;
    ThrowOnError(input.Stamp(book.stamp));
    BookScanner scanner(platform::AnsiCodePage(), platform::AnsiCodePageKeepsBytes());
    std::vector<char> block(kLoadBlockSize);
    for (;;) {
      std::size_t done = 0;
      ThrowOnError(input.Read(block.data(), block.size(), done));
      if (done == 0) break;
      if (!scanner.Add(std::string_view(block.data(), done))) {
        throw EInOutError(platform::ErrorCode::kNoUnicodeTranslation);
      }
    }
    const std::optional<BookLayout> layout = scanner.Finish();
    if (!layout) throw EInOutError(platform::ErrorCode::kNoUnicodeTranslation);
    book.layout = *layout;
    WriteLine(u"OK.");
    return book;
  } catch (const Exception&) {
  } catch (const std::bad_alloc&) {
  }
  input.Close();
  ReportStageFailure(u"Die Indatei \"%s\" konnte nicht geladen werden!", InDatei);
  return std::nullopt;
}

ExchangePlan SwapPages(const BookLayout& layout) {
  WriteText(u"Wechsle Seiten...");
  const ExchangePlan plan = PlanExchange(layout, platform::AnsiCodePage());
  WriteLine(u"OK.");
  return plan;
}

void SaveOutDatei(platform::File& input, const LoadedBook& book, const ExchangePlan& plan) {
  WriteText(Format(u"Speichere Outdatei \"%s\"...", {OutDatei}));
  try {
    // An existing read-only output file is replaced like any other.
    platform::MakeReplaceable(OutDatei);
    platform::File output;
    ThrowOnError(output.Open(OutDatei, platform::File::Mode::kWriteExclusive));
    // Emptied only once it is known not to be the input: a name that has
    // become a link to the input since the check must not destroy it.
    platform::FileStamp output_stamp;
    ThrowOnError(output.Stamp(output_stamp));
    if (output_stamp.identity == book.stamp.identity) {
      throw EInOutError(platform::ErrorCode::kAccessDenied);
    }
    CheckUnchanged(input, book.stamp);
    ThrowOnError(output.Truncate(0));
    FileSource source(input);
    FileSink sink(output);
    WriteExchangedBook(source, book.layout, plan, sink);
    CheckUnchanged(input, book.stamp);
    ThrowOnError(output.Close());
    // An empty text leaves an empty file, which is no saved book.
    if (book.layout.pages == 0) {
      throw EInOutError(platform::ErrorCode::kInvalidData);
    }
    WriteLine(u"OK.");
    return;
  } catch (const Exception&) {
  } catch (const std::bad_alloc&) {
  }
  ReportStageFailure(u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", OutDatei);
}
