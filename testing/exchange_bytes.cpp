#include "testing/exchange_bytes.h"

#include <algorithm>
#include <cstring>

#include "braille/book_layout.h"
#include "braille/exchange_plan.h"
#include "braille/file_decoder.h"
#include "platform/platform.h"

namespace test_support {

std::size_t MemorySource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  if (offset >= bytes_.size()) return 0;
  const std::size_t size =
      std::min(buffer.size(), bytes_.size() - static_cast<std::size_t>(offset));
  std::memcpy(buffer.data(), bytes_.data() + offset, size);
  return size;
}

void StringSink::Write(std::span<const std::string_view> slices) {
  for (const std::string_view slice : slices) bytes.append(slice);
}

std::optional<braille::BookLayout> ScanBytes(std::string_view bytes, std::uint32_t ansi_code_page,
                                             bool ansi_code_page_keeps_bytes,
                                             std::size_t block_size) {
  MemorySource source(bytes);
  return braille::ScanBook(source, ansi_code_page, ansi_code_page_keeps_bytes, block_size);
}

std::optional<braille::BookReport> ReportOnBytes(std::string_view bytes,
                                                 std::uint32_t ansi_code_page,
                                                 bool ansi_code_page_keeps_bytes,
                                                 std::size_t block_size) {
  braille::BookReportScanner report;
  MemorySource source(bytes);
  const std::optional<braille::BookLayout> layout =
      braille::ScanBook(source, ansi_code_page, ansi_code_page_keeps_bytes, block_size, &report,
                        braille::PageFingerprint::kSkipped);
  if (!layout) return std::nullopt;
  return report.Finish(*layout);
}

std::optional<std::string> ExchangeBytes(std::string_view bytes, ExchangeSizes sizes,
                                         bool blank_partner,
                                         std::optional<std::uint32_t> ansi_code_page,
                                         const braille::SheetSelection& sheets) {
  const std::uint32_t code_page = ansi_code_page.value_or(platform::AnsiCodePage());
  const std::optional<braille::BookLayout> layout =
      ScanBytes(bytes, code_page, platform::CodePageKeepsBytes(code_page), sizes.block);
  if (!layout) return std::nullopt;
  MemorySource source(bytes);
  StringSink sink;
  braille::ExchangePlan plan = PlanExchange(*layout);
  plan.blank_partner = blank_partner;
  plan.sheets = sheets;
  braille::WriteExchangedBook(source, *layout, plan, sink, sizes.window, sizes.part);
  return std::move(sink.bytes);
}

std::optional<platform::Text> DecodeFileBytes(std::string_view bytes,
                                              std::uint32_t ansi_code_page) {
  braille::FileDecoder decoder(ansi_code_page);
  platform::Text text;
  if (!decoder.Decode(bytes, text) || !decoder.Finish(text)) return std::nullopt;
  return text;
}

}  // namespace test_support
