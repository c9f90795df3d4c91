#include "stages/book_output.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "book/book_files.h"
#include "errors/exception.h"
#include "exchange/exchanged_book_writer.h"
#include "request/file_names.h"
#include "stages/provisional_output.h"

namespace run {
namespace {

// The block in which a private copy goes to its stream: large enough for few
// calls, small enough to keep the memory flat.
constexpr std::size_t kCopyBlock = 1 << 20;

template <typename... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// Raises InOutError unless the output, open or reached, is none of the
// inputs and not the file of the console's standard output.
template <typename Output>
void CheckNeitherInputNorConsole(const console::Console& console, const Output& output,
                                 std::span<const BookPart> parts) {
  // A device may have no identity to tell (NUL on Windows): it is no file,
  // and so neither of the two.
  platform::FileStamp stamp;
  const platform::ErrorCode stamped = output.Stamp(stamp);
  if (!output.IsStream()) errors::ThrowOnError(stamped);
  if (stamped != platform::ErrorCode::kSuccess) return;
  for (const BookPart& part : parts) {
    if (stamp.identity == part.book->stamp.identity) {
      throw errors::InOutError(errors::FailureReason::kOutputIsInput);
    }
  }
  // The run decided where its text goes from what the name reached then;
  // a name that has come to reach the console's file since is taken by it.
  if (console.WritesToStandardOutput() &&
      platform::IdentityOf(platform::StandardStream::kOutput) == stamp.identity) {
    throw errors::InOutError(errors::FailureReason::kOutputIsConsole);
  }
}

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  errors::ThrowOnError(input.Stamp(now));
  if (now != loaded) throw errors::InOutError(errors::FailureReason::kBookChanged);
}

// Writes one part into `sink`, read again from its input and found as the
// load found it: the same file before and after, and every page's
// fingerprint (WriteExchangedBook).
void WritePart(const BookPart& part, braille::FileSink& sink) {
  platform::File& input = *part.input;
  const LoadedBook& book = *part.book;
  CheckUnchanged(input, book.stamp);
  if (book.cut_tail) {
    // A book whose pages the load cut: the file's bytes up to the first
    // change, the load's copy after it.
    braille::SplicedSource source(input, *book.cut_tail->copy, book.cut_tail->begin);
    braille::WriteExchangedBook(source, book.layout, part.plan, sink);
  } else {
    braille::FileSource source(input);
    braille::WriteExchangedBook(source, book.layout, part.plan, sink);
  }
  CheckUnchanged(input, book.stamp);
}

// Writes every part into `destination`, one after the other.
void WriteFound(std::span<const BookPart> parts, platform::File& destination) {
  braille::FileSink sink(destination);
  for (const BookPart& part : parts) WritePart(part, sink);
}

// An empty text leaves an empty file, which is no saved book.
void RefuseEmptyText(std::span<const BookPart> parts) {
  for (const BookPart& part : parts) {
    if (part.book->layout.layout.pages > 0) return;
  }
  throw errors::InOutError(errors::FailureReason::kEmptyText);
}

// The designed write into the output itself, from where it stands; cut back
// there where the save fails or is interrupted.
void WriteInPlace(platform::File& output, std::span<const BookPart> parts) {
  ProvisionalOutput provisional(output);
  WriteFound(parts, output);
  RefuseEmptyText(parts);
  provisional.Keep();
  errors::ThrowOnError(output.Close());
}

// What a stream has received cannot be taken back: the book is written into
// an unnamed temporary file first, which no other process can change, and
// only once it is whole and found unchanged is it sent on, in large blocks.
void SendThroughPrivateCopy(platform::File& stream, std::span<const BookPart> parts) {
  platform::File copy;
  errors::ThrowOnError(copy.OpenTemporary());
  WriteFound(parts, copy);
  RefuseEmptyText(parts);
  braille::FileSource from(copy);
  braille::FileSink to(stream);
  std::vector<char> block(kCopyBlock);
  for (std::uint64_t sent = 0;;) {
    const std::size_t read = from.ReadAt(sent, block);
    if (read == 0) break;
    const std::string_view bytes(block.data(), read);
    to.Write(std::span(&bytes, 1));
    sent += read;
  }
  errors::ThrowOnError(stream.Close());
}

// The new file takes the output's place once the book in it is whole; an
// empty text is no book, and the old output stays.
void WriteReplacement(platform::OutputReplacement& replacement, std::span<const BookPart> parts) {
  WriteFound(parts, replacement.NewFile());
  RefuseEmptyText(parts);
  errors::ThrowOnError(replacement.Commit());
}

// Standard output, a stream or a file, is written where it stands, never
// emptied.
void WriteStandardOutput(const console::Console& console, std::span<const BookPart> parts) {
  platform::File output;
  errors::ThrowOnError(output.OpenStandardOutput());
  CheckNeitherInputNorConsole(console, output, parts);
  if (output.IsStream()) {
    SendThroughPrivateCopy(output, parts);
  } else {
    WriteInPlace(output, parts);
  }
}

}  // namespace

void WriteBook(const console::Console& console, platform::TextView output_name,
               std::span<const BookPart> parts, FailureScene& scene) {
  if (NamesStandardStream(output_name)) return WriteStandardOutput(console, parts);
  // Which file the name reaches is asked of what the open reached, before
  // anything about it changes, its rights included: never the input,
  // whatever route the name takes to it, and never the console's standard
  // output. A missing name reaches no file to compare.
  platform::ReachedOutput reached;
  errors::ThrowOnError(reached.Open(output_name));
  scene.new_file = reached.IsMissing();
  if (!reached.IsMissing()) CheckNeitherInputNorConsole(console, reached, parts);
  platform::WritableOutput output;
  errors::ThrowOnError(reached.MakeWritable(output));
  std::visit(Overloaded{[&](platform::OutputReplacement& replacement) {
                          WriteReplacement(replacement, parts);
                        },
                        [&](platform::File& file) {
                          if (file.IsStream()) {
                            SendThroughPrivateCopy(file, parts);
                            return;
                          }
                          // A named file written in place is emptied first.
                          errors::ThrowOnError(file.Truncate(0));
                          WriteInPlace(file, parts);
                        }},
             output);
}

}  // namespace run
