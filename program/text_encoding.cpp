#include "program/text_encoding.h"

#include <algorithm>
#include <string>

#include "program/ascii_runs.h"

namespace {

// Text is encoded in chunks of at most this many code units, so that one
// chunk never takes much more memory than a block.
constexpr std::size_t kChunkUnits = std::size_t{1} << 16;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Asks the processor to bring the start of the text into its caches while
// it still works on something else. Exchanged pages lie in memory in an order
// that the processor's own prefetching does not foresee: page 2, page 1,
// page 4, page 3, ... Fetched ahead, they encode twice as fast.
void Prefetch(platform::TextView text) {
#if defined(__GNUC__)
  constexpr std::size_t kMostBytes = 4096;  // two Braille pages; beyond, the processor follows
  constexpr std::size_t kCacheLine = 64;
  const char* const bytes = reinterpret_cast<const char*>(text.data());
  const std::size_t size = std::min(text.size() * sizeof(char16_t), kMostBytes);
  for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
#else
  (void)text;
#endif
}

// Calls `use` with the text in chunks of at most kChunkUnits, none of which
// ends between the two halves of a surrogate pair.
template <typename Use>
bool ForEachChunk(platform::TextView text, Use use) {
  while (!text.empty()) {
    std::size_t size = std::min(text.size(), kChunkUnits);
    if (size < text.size() && IsHighSurrogate(text[size - 1]) && IsLowSurrogate(text[size])) {
      --size;
    }
    if (!use(text.substr(0, size))) return false;
    text.remove_prefix(size);
  }
  return true;
}

void AppendUtf8(platform::TextView chunk, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + 3 * chunk.size());  // three bytes per unit at most
  char* const first = out.data() + start;
  char* to = first;
  const char16_t* from = chunk.data();
  const char16_t* const end = from + chunk.size();
  while (from != end) {
    const std::size_t ascii = AsciiRun(from, static_cast<std::size_t>(end - from));
    for (std::size_t i = 0; i < ascii; ++i) *to++ = static_cast<char>(from[i]);
    from += ascii;
    if (from == end) break;

    char32_t code_point = *from++;
    if (IsHighSurrogate(static_cast<char16_t>(code_point)) && from != end &&
        IsLowSurrogate(*from)) {
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (*from++ - 0xDC00);
    } else if (code_point >= 0xD800 && code_point <= 0xDFFF) {
      code_point = 0xFFFD;  // a lone surrogate has no form in UTF-8
    }
    if (code_point < 0x800) {
      *to++ = static_cast<char>(0xC0 | (code_point >> 6));
    } else {
      if (code_point < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (code_point >> 12));
      } else {
        *to++ = static_cast<char>(0xF0 | (code_point >> 18));
        *to++ = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
      }
      *to++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    }
    *to++ = static_cast<char>(0x80 | (code_point & 0x3F));
  }
  out.resize(start + static_cast<std::size_t>(to - first));
}

void AppendUtf16(platform::TextView chunk, bool big_endian, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + 2 * chunk.size());
  char* const to = out.data() + start;
  const int high = big_endian ? 0 : 1;
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    to[2 * i + high] = static_cast<char>(chunk[i] >> 8);
    to[2 * i + 1 - high] = static_cast<char>(chunk[i] & 0xFF);
  }
}

}  // namespace

TextEncoding SaveEncoding(std::optional<TextEncoding> remembered, std::uint32_t ansi_code_page) {
  if (remembered && *remembered != TextEncoding::kAnsi) return *remembered;
  if (ansi_code_page == platform::kUtf8CodePage) return TextEncoding::kUtf8;
  return TextEncoding::kAnsi;
}

bool EncodeText(TextEncoding encoding, std::uint32_t ansi_code_page,
                std::span<const platform::TextView> pieces,
                const std::function<void(std::string_view)>& write) {
  std::size_t units = 0;
  for (const platform::TextView piece : pieces) units += piece.size();
  if (units == 0) return true;

  // At most 3 bytes a code unit; a short text needs no block of full size.
  std::string block;
  block.reserve(std::min(kEncodedBlockSize, 3 * units) + 3 * std::min(units, kChunkUnits));
  block.append(ByteOrderMarkOf(encoding));
  const auto encode_chunk = [&](platform::TextView chunk) {
    switch (encoding) {
      case TextEncoding::kAnsi:
        if (!platform::EncodeExact(ansi_code_page, chunk, block)) return false;
        break;
      case TextEncoding::kUtf8:
        AppendUtf8(chunk, block);
        break;
      case TextEncoding::kUtf16LittleEndian:
        AppendUtf16(chunk, false, block);
        break;
      case TextEncoding::kUtf16BigEndian:
        AppendUtf16(chunk, true, block);
        break;
    }
    if (block.size() >= kEncodedBlockSize) {
      write(block);
      block.clear();
    }
    return true;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i + 1 < pieces.size()) Prefetch(pieces[i + 1]);
    if (!ForEachChunk(pieces[i], encode_chunk)) return false;
  }
  if (!block.empty()) write(block);
  return true;
}
