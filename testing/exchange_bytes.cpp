/*
 * Runs a book's load, plan and save on bytes in memory. The scans read the bytes through a
 * MemoryStream and give a layout; the exchanges plan from that layout, then let WriteExchangedBook
 * read the same bytes again through a MemorySource and write into a StringSink. Stream and source
 * hold views, not copies, so the caller's bytes must stay in place and unchanged until a function
 * returns. A scan that gives no layout ends the work before anything is written.
 */
#include "testing/exchange_bytes.h"

#include <algorithm>
#include <cstring>

#include "book/book_layout.h"
#include "book/code_page.h"
#include "book/file_decoder.h"
#include "book/page_cut.h"
#include "exchange/exchange_plan.h"
#include "exchange/joined_plans.h"
#include "platform/platform.h"
#include "report/exchanged_book_check.h"

namespace test_support {

std::size_t MemorySource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  // An offset at or past the end reads nothing. The test also keeps the subtraction below from
  // wrapping around. With 10 bytes held, offset 8 and a buffer of 4, the read gives 2 bytes.
  if (offset >= bytes_.size()) return 0;
  const std::size_t size =
      std::min(buffer.size(), bytes_.size() - static_cast<std::size_t>(offset));
  std::memcpy(buffer.data(), bytes_.data() + offset, size);
  return size;
}

std::size_t MemoryStream::Read(std::span<char> buffer) {
  const std::size_t size = std::min(buffer.size(), bytes_.size());
  std::memcpy(buffer.data(), bytes_.data(), size);
  // The unread view shrinks from the front, so at the end of the book it is empty and further
  // reads give 0 until Rewind restores the whole.
  bytes_.remove_prefix(size);
  return size;
}

void StringSink::Write(std::span<const std::string_view> slices) {
  for (const std::string_view slice : slices) bytes.append(slice);
}

std::string CutBytes(std::string_view bytes, std::uint32_t page_lines, std::size_t block_size) {
  MemoryStream stream(bytes);
  braille::PageCuttingStream cut(stream, page_lines, block_size);
  std::string cut_bytes;
  char buffer[4096];
  // A read of 0 bytes ends the loop. The buffer's size is independent of `block_size`, which only
  // the cutting stream is given.
  for (std::size_t read; (read = cut.Read(buffer)) > 0;) cut_bytes.append(buffer, read);
  return cut_bytes;
}

std::optional<braille::BookLayout> ScanBytes(std::string_view bytes,
                                             const braille::LoadOptions& options) {
  MemoryStream stream(bytes);
  return braille::ScanBook(stream, options);
}

std::optional<braille::FingerprintedLayout> ScanBytesForSave(std::string_view bytes,
                                                             const braille::LoadOptions& options) {
  MemoryStream stream(bytes);
  return braille::ScanBookForSave(stream, options);
}

std::optional<braille::BookReport> ReportOnBytes(std::string_view bytes,
                                                 const braille::CodePage& ansi_code_page,
                                                 std::size_t block_size,
                                                 std::optional<braille::TargetFormat> format) {
  braille::BookReportScanner report(format);
  // The scanner watches this pass and gathers its counts during it, so Finish may run only
  // afterwards, and only with a layout.
  const std::optional<braille::BookLayout> layout = ScanBytes(
      bytes, {.ansi_code_page = ansi_code_page, .watcher = &report, .block_size = block_size});
  if (!layout) return std::nullopt;
  return report.Finish(*layout);
}

std::optional<std::string> ExchangeBytes(std::string_view bytes, ExchangeSizes sizes,
                                         bool blank_partner,
                                         std::optional<std::uint32_t> ansi_code_page,
                                         const braille::SheetSelection& sheets) {
  const std::optional<braille::FingerprintedLayout> book = ScanBytesForSave(
      bytes,
      {.ansi_code_page = braille::CodePageOf(ansi_code_page.value_or(platform::AnsiCodePage())),
       .block_size = sizes.block});
  if (!book) return std::nullopt;
  MemorySource source(bytes);
  StringSink sink;
  braille::WriteExchangedBook(
      source, *book, PlanExchange(book->layout, {.blank_partner = blank_partner, .sheets = sheets}),
      sink, sizes.window, sizes.part);
  // The move is written out because `sink.bytes` is a member: returning it plainly would copy the
  // whole book.
  return std::move(sink.bytes);
}

std::optional<std::string> JoinedExchangeBytes(std::span<const std::string_view> books,
                                               bool blank_partner, ExchangeSizes sizes) {
  std::vector<braille::FingerprintedLayout> layouts;
  for (const std::string_view bytes : books) {
    std::optional<braille::FingerprintedLayout> book = ScanBytesForSave(
        bytes, {.ansi_code_page = braille::SystemCodePage(), .block_size = sizes.block});
    // One book that cannot be decoded fails the whole call, before any output is made.
    if (!book) return std::nullopt;
    layouts.push_back(*book);
  }
  // The joined books point into `layouts`, so this second loop may start only when all layouts are
  // in place: a later push_back could move them and leave the pointers dangling.
  std::vector<braille::JoinedBook> joined;
  for (std::size_t i = 0; i < books.size(); ++i) {
    braille::JoinedBook book;
    book.layout = &layouts[i].layout;
    // Of three books, only the one at index 2 can get the blank partner.
    book.choices.blank_partner = blank_partner && i + 1 == books.size();
    joined.push_back(book);
  }
  const std::vector<braille::ExchangePlan> plans =
      braille::PlanJoined(joined, braille::JointEncodingOf(joined));
  StringSink sink;
  // Index i ties together a book's bytes, layout and plan. The one sink takes all books, so their
  // outputs follow one another in the order given.
  for (std::size_t i = 0; i < books.size(); ++i) {
    MemorySource source(books[i]);
    braille::WriteExchangedBook(source, layouts[i], plans[i], sink, sizes.window, sizes.part);
  }
  return std::move(sink.bytes);
}

std::optional<GuardedBytes> GuardedExchangeBytes(std::string_view bytes, ExchangeSizes sizes,
                                                 bool blank_partner) {
  braille::ExchangedBookCheck check;
  const std::optional<braille::FingerprintedLayout> book = ScanBytesForSave(
      bytes,
      {.ansi_code_page = braille::SystemCodePage(), .watcher = &check, .block_size = sizes.block});
  if (!book) return std::nullopt;
  // The guard has watched the scan, so it can be asked only now. A refusal is a value with empty
  // bytes, distinct from the nullopt of a failed scan.
  if (check.AlreadyExchanged(book->layout)) return GuardedBytes{true, {}};
  MemorySource source(bytes);
  StringSink sink;
  braille::WriteExchangedBook(
      source, *book, PlanExchange(book->layout, {.blank_partner = blank_partner, .sheets = {}}),
      sink, sizes.window, sizes.part);
  return GuardedBytes{false, std::move(sink.bytes)};
}

std::optional<platform::Text> DecodeFileBytes(std::string_view bytes,
                                              std::uint32_t ansi_code_page) {
  braille::FileDecoder decoder(ansi_code_page);
  platform::Text text;
  // Finish runs only after Decode succeeded, and when either fails, the text gathered so far is
  // dropped.
  if (!decoder.Decode(bytes, text) || !decoder.Finish(text)) return std::nullopt;
  return text;
}

}  // namespace test_support
