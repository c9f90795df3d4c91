// The code pages of the POSIX build: Windows-1252 stands in for the ANSI code
// page, and standard output carries UTF-8. No other code page is known here;
// text for display in one is written as UTF-8, and exact encoding fails.
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/cp1252.h"
#include "codec/utf8.h"
#include "platform/platform.h"

namespace platform {

std::uint32_t AnsiCodePage() { return codec::kCodePage1252; }

std::uint32_t ConsoleOutputCodePage() { return kUtf8CodePage; }

std::uint32_t RedirectedOutputCodePage() { return kUtf8CodePage; }

std::size_t DecodeAnsi(std::uint32_t code_page, std::string_view bytes, bool last, Text& out) {
  if (code_page != kUtf8CodePage) {
    // A single-byte code page never leaves a byte for the next piece.
    codec::Decode1252(bytes, out);
    return bytes.size();
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const codec::Utf8Decoded decoded = codec::DecodeUtf8(bytes.substr(done), out);
    done += decoded.size;
    if (done == bytes.size()) break;
    // A character cut by the end of the piece waits for the rest.
    if (decoded.valid && !last) break;
    out.push_back(u'\uFFFD');  // an invalid byte, or a character the text cuts
    ++done;
  }
  return done;
}

bool EncodeExact(std::uint32_t code_page, TextView text, std::string& out) {
  switch (code_page) {
    case codec::kCodePage1252:
      return codec::Encode1252Exact(text, out);
    case kUtf8CodePage:
      return codec::AppendUtf8(text, codec::LoneSurrogates::kRefuse, out);
    default:
      return false;
  }
}

bool CodePageKeepsBytes(std::uint32_t code_page) { return code_page == codec::kCodePage1252; }

std::string EncodeForDisplay(std::uint32_t code_page, TextView text) {
  if (code_page == codec::kCodePage1252) return codec::Encode1252ForDisplay(text);
  std::string out;
  codec::AppendUtf8(text, codec::LoneSurrogates::kBytesOrReplace, out);
  return out;
}

}  // namespace platform
