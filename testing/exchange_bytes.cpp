#include "testing/exchange_bytes.h"

#include <algorithm>
#include <cstring>

#include "braille/book_layout.h"
#include "braille/exchange_plan.h"
#include "braille/file_decoder.h"
#include "platform/platform.h"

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

std::optional<std::string> ExchangeBytes(std::string_view bytes, ExchangeSizes sizes,
                                         bool blank_partner) {
  BookScanner scanner(platform::AnsiCodePage(), platform::AnsiCodePageKeepsBytes());
  const std::size_t block = std::max<std::size_t>(sizes.block, 1);
  for (std::size_t at = 0; at < bytes.size(); at += block) {
    if (!scanner.Add(bytes.substr(at, block))) return std::nullopt;
  }
  const std::optional<BookLayout> layout = scanner.Finish();
  if (!layout) return std::nullopt;
  MemorySource source(bytes);
  StringSink sink;
  ExchangePlan plan = PlanExchange(*layout);
  plan.blank_partner = blank_partner;
  WriteExchangedBook(source, *layout, plan, sink, sizes.window);
  return std::move(sink.bytes);
}

std::optional<platform::Text> DecodeFileBytes(std::string_view bytes) {
  FileDecoder decoder;
  platform::Text text;
  if (!decoder.Decode(bytes, text) || !decoder.Finish(text)) return std::nullopt;
  return text;
}
