#include "stages/book_load.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "book/book_files.h"
#include "book/foreign_format.h"
#include "console/format.h"
#include "errors/exception.h"
#include "request/file_names.h"
#include "stages/stage_work.h"
#include "words/foreign_format_names.h"

namespace run {
namespace {

// What becomes of a stream input as it is read.
enum class StreamRead : bool {
  kOnce,    // read for the load alone, and nothing reads it again after it
  kCopied,  // copied as it is read, and the copy takes its place
};

// The load, with `scan` reading a book's stream into the layout it gives
// (ScanBook or ScanBookForSave).
template <typename Layout, typename Scan>
LoadOutcome<Layout> Load(console::Console& console, platform::TextView input_name,
                         platform::File& input, StreamRead stream_read, const Scan& scan) {
  console.WriteText(console::Format(u"Lade Indatei \"%s\"...", {input_name}));
  bool nothing_read = false;                      // a stream that delivered no byte
  std::optional<braille::ForeignFormat> foreign;  // a file that is no Braille text
  std::optional<Loaded<Layout>> loaded;
  // Reads the book through a stream that keeps its start, which tells a file
  // that is no Braille text, however its scan ends.
  const auto scan_start = [&](braille::BookStream& stream, std::optional<std::uint64_t> size) {
    braille::StartKeepingStream kept(stream);
    std::optional<Layout> layout = scan(kept, size);
    foreign = braille::ForeignFormatOf(kept.start());
    return layout;
  };
  StageWorkDone([&] {
    errors::ThrowOnError(NamesStandardStream(input_name) ? input.OpenStandardInput()
                                                         : input.Open(input_name));
    Loaded<Layout> book;
    std::optional<Layout> layout;
    if (!input.IsStream()) {
      errors::ThrowOnError(input.Stamp(book.stamp));
      braille::FileReader reader(input);
      layout = scan_start(reader, static_cast<std::uint64_t>(book.stamp.size));
    } else if (stream_read == StreamRead::kOnce) {
      // Copied only while the load may read it again (a book without a mark
      // that may be Unicode Braille): the copy is emptied once it is known
      // that the load will not.
      platform::File copy;
      errors::ThrowOnError(copy.OpenTemporary());
      braille::CopyingReader reader(input, copy, braille::StreamCopy::kUntilStartGoes);
      layout = scan_start(reader, std::nullopt);
      nothing_read = reader.BytesRead() == 0;
    } else {
      platform::File copy;
      errors::ThrowOnError(copy.OpenTemporary());
      braille::CopyingReader reader(input, copy);
      layout = scan_start(reader, std::nullopt);
      nothing_read = reader.BytesRead() == 0;
      // From here on the input is the copy, which the save reads again.
      input = std::move(copy);
      errors::ThrowOnError(input.Stamp(book.stamp));
    }
    if (nothing_read || foreign) return;
    if (!layout) throw errors::InOutError(errors::FailureReason::kNotDecodable);
    book.layout = *layout;
    loaded = book;
  });
  if (loaded) {
    console.WriteLine(u"OK.");
    return *loaded;
  }
  // Nothing was written to the input: its close can report nothing the
  // failed load has not.
  platform::IgnoreError(input.Close());
  if (nothing_read) {
    ReportStageFailure(console, u"Die Indatei \"%s\" ist leer!", input_name);
    return ExitStatus::kRefused;
  }
  if (foreign) {
    ReportStageFailure(console,
                       console::Format(u"Die Indatei \"%s\" ist keine Brailledatei, sondern %s!",
                                       {input_name, ForeignFormatName(*foreign)}));
    return ExitStatus::kRefused;
  }
  ReportStageFailure(console, u"Die Indatei \"%s\" konnte nicht geladen werden!", input_name);
  return ExitStatus::kStageFailed;
}

}  // namespace

LoadOutcome<braille::BookLayout> LoadForReport(console::Console& console,
                                               platform::TextView input_name, platform::File& input,
                                               const braille::LoadOptions& options) {
  return Load<braille::BookLayout>(
      console, input_name, input, StreamRead::kOnce,
      [&](braille::BookStream& stream, std::optional<std::uint64_t> size) {
        return braille::ScanBook(stream, options, size);
      });
}

LoadOutcome<braille::FingerprintedLayout> LoadForSave(console::Console& console,
                                                      platform::TextView input_name,
                                                      platform::File& input,
                                                      const braille::LoadOptions& options) {
  return Load<braille::FingerprintedLayout>(
      console, input_name, input, StreamRead::kCopied,
      [&](braille::BookStream& stream, std::optional<std::uint64_t> size) {
        return braille::ScanBookForSave(stream, options, size);
      });
}

}  // namespace run
