#include "book/text_decoder.h"

#include <algorithm>

#include "codec/utf16.h"
#include "codec/utf8.h"

namespace braille {
namespace {

// The most bytes that a character cut by the end of a piece still needs.
constexpr std::size_t kLongestRest = 3;

}  // namespace

bool TextDecoder::Decode(std::string_view bytes, platform::Text& out) {
  std::size_t decoded = 0;
  if (!pending_.empty()) {
    // Complete the waiting character with the first bytes of this piece.
    const std::size_t take = std::min(bytes.size(), kLongestRest);
    std::string joined = pending_;
    joined.append(bytes.substr(0, take));
    if (!DecodeWhole(joined, out, decoded)) return false;
    if (decoded < pending_.size()) {
      // Still incomplete: the piece was too short and is all in `joined`.
      pending_ = joined.substr(decoded);
      return true;
    }
    bytes.remove_prefix(decoded - pending_.size());
    pending_.clear();
  }
  if (!DecodeWhole(bytes, out, decoded)) return false;
  pending_.assign(bytes.substr(decoded));
  return true;
}

bool TextDecoder::Finish(platform::Text& out) {
  const bool utf8 = encoding_ == TextEncoding::kUtf8 || encoding_ == TextEncoding::kUtf8WithoutMark;
  const bool complete = !utf8 || pending_.empty();
  if (encoding_ == TextEncoding::kAnsi) platform::DecodeAnsi(ansi_code_page_, pending_, true, out);
  pending_.clear();
  return complete;
}

bool TextDecoder::DecodeWhole(std::string_view bytes, platform::Text& out, std::size_t& decoded) {
  switch (encoding_) {
    case TextEncoding::kAnsi:
      decoded = platform::DecodeAnsi(ansi_code_page_, bytes, false, out);
      return true;
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8WithoutMark: {
      const codec::Utf8Decoded result = codec::DecodeUtf8(bytes, out);
      decoded = result.size;
      return result.valid;
    }
    case TextEncoding::kUtf16LittleEndian:
      decoded = codec::DecodeUtf16(bytes, false, out);
      return true;
    case TextEncoding::kUtf16BigEndian:
      decoded = codec::DecodeUtf16(bytes, true, out);
      return true;
  }
  return false;
}

}  // namespace braille
