// A book in memory, for tests, benchmarks and the fuzz target: the whole
// exchange from the bytes of an input file to the bytes of the output file,
// through the same load, plan and save as the program, the report on it, and
// the decoding of a whole file's bytes at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_io.h"
#include "book/book_layout.h"
#include "exchange/exchanged_book_writer.h"
#include "exchange/sheet_selection.h"
#include "platform/platform.h"
#include "report/book_report.h"

namespace test_support {

// A book in memory, read as the save reads a file.
class MemorySource : public braille::BookSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  std::string_view bytes_;
};

// A book in memory, read as the load reads a file.
class MemoryStream : public braille::BookStream {
 public:
  explicit MemoryStream(std::string_view bytes) : whole_(bytes), bytes_(bytes) {}
  std::size_t Read(std::span<char> buffer) override;
  void Rewind() override {
    bytes_ = whole_;
    ++rewinds_;
  }
  // How often the load rewound the book.
  int rewinds() const { return rewinds_; }

 private:
  std::string_view whole_;
  std::string_view bytes_;  // those not read yet
  int rewinds_ = 0;
};

// The bytes written, in memory.
class StringSink : public braille::BookSink {
 public:
  void Write(std::span<const std::string_view> slices) override;
  std::string bytes;
};

// The sizes the passes work in; small ones put the ends of blocks, of the
// window and of the parts of converted pages everywhere.
struct ExchangeSizes {
  std::size_t block = braille::kLoadBlockSize;
  std::size_t window = braille::kBookWindowSize;
  std::size_t part = braille::kBookPartSize;
};

// The book in memory as the load reads it with pages of at most
// `page_lines` lines (PageCuttingStream), in blocks of `block_size` bytes:
// the bytes the save then reads, as the load copies them.
std::string CutBytes(std::string_view bytes, std::uint32_t page_lines,
                     std::size_t block_size = braille::kLoadBlockSize);

// The layout the load learns of a book in memory: for a report, and with
// the pages' fingerprint for a save.
std::optional<braille::BookLayout> ScanBytes(std::string_view bytes,
                                             const braille::LoadOptions& options);
std::optional<braille::FingerprintedLayout> ScanBytesForSave(std::string_view bytes,
                                                             const braille::LoadOptions& options);

// The report on a book in memory, counted beside the load as the program
// counts it, against `format` where one is given; nothing when the bytes
// cannot be decoded.
std::optional<braille::BookReport> ReportOnBytes(
    std::string_view bytes, const braille::CodePage& ansi_code_page,
    std::size_t block_size = braille::kLoadBlockSize,
    std::optional<braille::TargetFormat> format = std::nullopt);

// The output file's bytes, with a blank partner for an odd last page where
// `blank_partner` is set, of the sheets `sheets`; nothing when the input
// cannot be decoded. An empty result is an empty output file, which the save
// reports as failed. The ANSI code page is the system's unless one is given.
std::optional<std::string> ExchangeBytes(std::string_view bytes, ExchangeSizes sizes = {},
                                         bool blank_partner = false,
                                         std::optional<std::uint32_t> ansi_code_page = {},
                                         const braille::SheetSelection& sheets = {});

// The output of several books, each given by its file's bytes (a book given
// several times stands for its copies), written one after another as the
// program joins them: each from a new sheet, the last with a blank partner
// where `blank_partner` is set; nothing when one cannot be decoded.
std::optional<std::string> JoinedExchangeBytes(std::span<const std::string_view> books,
                                               bool blank_partner = false,
                                               ExchangeSizes sizes = {});

// The exchange as the program guards it where -w is not given: the load's
// pass watched by the guard against a book exchanged already, and nothing
// written, `refused`, where the guard finds one; nothing when the bytes
// cannot be decoded.
struct GuardedBytes {
  bool refused = false;
  std::string bytes;
  bool operator==(const GuardedBytes&) const = default;
};
std::optional<GuardedBytes> GuardedExchangeBytes(std::string_view bytes, ExchangeSizes sizes = {},
                                                 bool blank_partner = false);

// The text of a whole file's bytes, decoded as the load decodes them with
// the ANSI code page `ansi_code_page`; nothing when they cannot be decoded.
std::optional<platform::Text> DecodeFileBytes(std::string_view bytes, std::uint32_t ansi_code_page);

}  // namespace test_support
