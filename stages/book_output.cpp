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

// The save fails rather than mix two versions of the book.
void CheckUnchanged(platform::File& input, const platform::FileStamp& loaded) {
  platform::FileStamp now;
  errors::ThrowOnError(input.Stamp(now));
  if (now != loaded) throw errors::InOutError(errors::FailureReason::kBookChanged);
}

// Writes the book into `destination`, read again from the input and found
// as the load found it: the same file before and after, and every page's
// fingerprint (WriteExchangedBook).
void WriteFound(platform::File& input, const LoadedBook& book, const braille::ExchangePlan& plan,
                platform::File& destination) {
  CheckUnchanged(input, book.stamp);
  braille::FileSink sink(destination);
  if (book.cut_tail) {
    // A book whose pages the load cut: the file's bytes up to the first
    // change, the load's copy after it.
    braille::SplicedSource source(input, *book.cut_tail->copy, book.cut_tail->begin);
    braille::WriteExchangedBook(source, book.layout, plan, sink);
  } else {
    braille::FileSource source(input);
    braille::WriteExchangedBook(source, book.layout, plan, sink);
  }
  CheckUnchanged(input, book.stamp);
}

// An empty text leaves an empty file, which is no saved book.
void RefuseEmptyText(const LoadedBook& book) {
  if (book.layout.layout.pages == 0) throw errors::InOutError(errors::FailureReason::kEmptyText);
}

// The designed write into the output itself, from where it stands; cut back
// there where the save fails or is interrupted.
void WriteInPlace(platform::File& output, platform::File& input, const LoadedBook& book,
                  const braille::ExchangePlan& plan) {
  ProvisionalOutput provisional(output);
  WriteFound(input, book, plan, output);
  RefuseEmptyText(book);
  provisional.Keep();
  errors::ThrowOnError(output.Close());
}

// What a stream has received cannot be taken back: the book is written into
// an unnamed temporary file first, which no other process can change, and
// only once it is whole and found unchanged is it sent on, in large blocks.
void SendThroughPrivateCopy(platform::File& stream, platform::File& input, const LoadedBook& book,
                            const braille::ExchangePlan& plan) {
  platform::File copy;
  errors::ThrowOnError(copy.OpenTemporary());
  WriteFound(input, book, plan, copy);
  RefuseEmptyText(book);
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
void WriteReplacement(platform::OutputReplacement& replacement, platform::File& input,
                      const LoadedBook& book, const braille::ExchangePlan& plan) {
  WriteFound(input, book, plan, replacement.NewFile());
  RefuseEmptyText(book);
  errors::ThrowOnError(replacement.Commit());
}

// Standard output, a stream or a file, is written where it stands, never
// emptied.
void WriteStandardOutput(const console::Console& console, platform::File& input,
                         const LoadedBook& book, const braille::ExchangePlan& plan) {
  platform::File output;
  errors::ThrowOnError(output.OpenStandardOutput());
  CheckNeitherInputNorConsole(console, output, book.stamp.identity);
  if (output.IsStream()) {
    SendThroughPrivateCopy(output, input, book, plan);
  } else {
    WriteInPlace(output, input, book, plan);
  }
}

}  // namespace

void WriteBook(const console::Console& console, platform::TextView output_name,
               platform::File& input, const LoadedBook& book, const braille::ExchangePlan& plan) {
  if (NamesStandardStream(output_name)) return WriteStandardOutput(console, input, book, plan);
  // Which file the name reaches is asked of what the open reached, before
  // anything about it changes, its rights included: never the input,
  // whatever route the name takes to it, and never the console's standard
  // output. A missing name reaches no file to compare.
  platform::ReachedOutput reached;
  errors::ThrowOnError(reached.Open(output_name));
  if (!reached.IsMissing()) CheckNeitherInputNorConsole(console, reached, book.stamp.identity);
  platform::WritableOutput output;
  errors::ThrowOnError(reached.MakeWritable(output));
  std::visit(Overloaded{[&](platform::OutputReplacement& replacement) {
                          WriteReplacement(replacement, input, book, plan);
                        },
                        [&](platform::File& file) {
                          if (file.IsStream()) {
                            SendThroughPrivateCopy(file, input, book, plan);
                            return;
                          }
                          // A named file written in place is emptied first.
                          errors::ThrowOnError(file.Truncate(0));
                          WriteInPlace(file, input, book, plan);
                        }},
             output);
}

}  // namespace run
