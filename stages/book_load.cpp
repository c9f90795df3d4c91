#include "stages/book_load.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "book/book_files.h"
#include "book/foreign_format.h"
#include "book/page_cut.h"
#include "console/format.h"
#include "errors/exception.h"
#include "request/file_names.h"
#include "stages/stage_work.h"
#include "words/foreign_format_names.h"

namespace run {
namespace {

// What becomes of a stream input as it is read.
enum class StreamRead : bool {
  kOnce,    // read once, and nothing reads it again
  kCopied,  // copied as it is read, and the copy takes its place
};

// The load, with `scan` reading a book's stream into the layout it gives
// (ScanBook or ScanBookForSave). With `page_lines` the book is read with its
// long pages cut (PageCuttingStream): the save reads the cut book as the
// input's own bytes up to the cut's first change and a copy of the rest.
template <typename Layout, typename Scan>
LoadOutcome<Layout> Load(console::Console& console, platform::TextView input_name,
                         platform::File& input, std::optional<std::uint16_t> page_lines,
                         StreamRead stream_read, const Scan& scan) {
  console.WriteText(console::Format(u"Lade Indatei \"%s\"...", {input_name}));
  bool nothing_read = false;                      // a stream that delivered no byte
  std::optional<braille::ForeignFormat> foreign;  // a file that is no Braille text
  std::optional<Loaded<Layout>> loaded;
  const std::optional<errors::CaughtFailure> failure = StageWorkFailure([&] {
    errors::ThrowOnError(NamesStandardStream(input_name) ? input.OpenStandardInput()
                                                         : input.Open(input_name));
    Loaded<Layout> book;
    std::optional<std::uint64_t> size;  // a regular file's, which sizes the blocks
    if (!input.IsStream()) {
      errors::ThrowOnError(input.Stamp(book.stamp));
      size = static_cast<std::uint64_t>(book.stamp.size);
    }
    // The book's own bytes, which the load may read again from their start
    // (a book without a mark that may be Unicode Braille): a regular file by
    // position; a stream from its copy, which for a report is kept only while
    // the load may, and for a save whole, as the input the save reads.
    const bool saved = stream_read == StreamRead::kCopied;
    const bool stream = input.IsStream();
    platform::File stream_copy;
    if (stream) errors::ThrowOnError(stream_copy.OpenTemporary());
    braille::FileReader file_reader(input);
    std::optional<braille::CopyingReader> stream_reader;
    if (stream) {
      stream_reader.emplace(
          input, stream_copy,
          saved ? braille::StreamCopy::kWhole : braille::StreamCopy::kUntilStartGoes);
    }
    braille::BookStream& own_bytes =
        stream_reader ? static_cast<braille::BookStream&>(*stream_reader) : file_reader;
    std::optional<braille::PageCuttingStream> cut;
    if (page_lines) cut.emplace(own_bytes, *page_lines);
    braille::BookStream& book_stream = cut ? static_cast<braille::BookStream&>(*cut) : own_bytes;
    // What the save reads of a book whose pages are cut: the cut bytes from
    // their first change on, copied as they are read, after the input's own.
    const bool tail_copied = saved && cut;
    platform::File tail_copy;
    if (tail_copied) errors::ThrowOnError(tail_copy.OpenTemporary());
    std::optional<braille::CutTailCopyingStream> tail_copying;
    if (tail_copied) tail_copying.emplace(*cut, tail_copy);
    braille::BookStream& read_from =
        tail_copying ? static_cast<braille::BookStream&>(*tail_copying) : book_stream;
    // Read through a stream that keeps its start, which tells a file that is
    // no Braille text, however its scan ends.
    braille::StartKeepingStream kept(read_from);
    const std::optional<Layout> layout = scan(kept, size);
    foreign = braille::ForeignFormatOf(kept.start());
    nothing_read = stream && stream_reader->BytesRead() == 0;
    if (stream && saved) {
      // From here on the input is the copy, which the save reads again.
      input = std::move(stream_copy);
      errors::ThrowOnError(input.Stamp(book.stamp));
    }
    if (tail_copied && cut->FirstChange()) {
      book.cut_tail =
          CutTail{std::make_shared<platform::File>(std::move(tail_copy)), *cut->FirstChange()};
    }
    if (nothing_read || foreign) return;
    if (!layout) throw errors::InOutError(errors::FailureReason::kNotDecodable);
    book.layout = *layout;
    if (cut) book.pages_cut = cut->PagesCut();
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
  ReportStageFailure(console, u"Die Indatei \"%s\" konnte nicht geladen werden!",
                     failure.value_or(errors::CaughtFailure()),
                     {.stage = FailureScene::Stage::kLoad, .file_name = input_name});
  return ExitStatus::kStageFailed;
}

}  // namespace

LoadOutcome<braille::BookLayout> LoadForReport(console::Console& console,
                                               platform::TextView input_name, platform::File& input,
                                               const braille::LoadOptions& options,
                                               std::optional<std::uint16_t> page_lines) {
  return Load<braille::BookLayout>(
      console, input_name, input, page_lines, StreamRead::kOnce,
      [&](braille::BookStream& stream, std::optional<std::uint64_t> size) {
        return braille::ScanBook(stream, options, size);
      });
}

LoadOutcome<braille::FingerprintedLayout> LoadForSave(console::Console& console,
                                                      platform::TextView input_name,
                                                      platform::File& input,
                                                      const braille::LoadOptions& options,
                                                      std::optional<std::uint16_t> page_lines) {
  return Load<braille::FingerprintedLayout>(
      console, input_name, input, page_lines, StreamRead::kCopied,
      [&](braille::BookStream& stream, std::optional<std::uint64_t> size) {
        return braille::ScanBookForSave(stream, options, size);
      });
}

}  // namespace run
