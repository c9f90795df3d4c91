/*
 * Turns file bytes that arrive in pieces into UTF-16 text. Bytes gather in pending_ until the
 * encoding can be chosen; afterwards it carries what one piece leaves undecoded into the next.
 * Decode takes the pieces in file order, and one call of Finish then settles what is still
 * waiting.
 */
#include "program/text_decoding.h"

#include <algorithm>

#include "program/utf8_decoding.h"

namespace {

// The most bytes that a character cut by the end of a piece still needs.
constexpr std::size_t kLongestRest = 3;

std::size_t DecodeUtf16(std::string_view bytes, bool big_endian, platform::Text& out) {
  const std::size_t units = bytes.size() / 2;
  const std::size_t start = out.size();
  out.resize(start + units);
  // Taken after the resize, which may move the text.
  char16_t* const to = out.data() + start;
  const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
  // Offset of the high byte in each pair: the bytes 41 28 give 0x2841 in little-endian order and
  // 0x4128 in big-endian.
  const int high = big_endian ? 0 : 1;
  for (std::size_t i = 0; i < units; ++i) {
    to[i] = static_cast<char16_t>(from[2 * i + high] << 8 | from[2 * i + 1 - high]);
  }
  return units * 2;
}

}  // namespace

bool FileDecoder::Decode(std::string_view piece, platform::Text& out) {
  if (!encoding_) {
    const std::size_t take = std::min(piece.size(), kLongestByteOrderMark - pending_.size());
    pending_.append(piece.substr(0, take));
    piece.remove_prefix(take);
    // Too few bytes to rule a mark in or out; true only means no error so far.
    if (pending_.size() < kLongestByteOrderMark) return true;
    ChooseEncoding();
  }
  body_size_ += piece.size();
  return DecodeBody(piece, out);
}

bool FileDecoder::Finish(platform::Text& out) {
  // A file shorter than the longest mark gets its encoding only here.
  if (!encoding_) ChooseEncoding();
  switch (*encoding_) {
    case TextEncoding::kAnsi:
      platform::DecodeAnsi(pending_, true, out);
      break;
    case TextEncoding::kUtf8:
      if (!pending_.empty()) return false;
      break;
    case TextEncoding::kUtf16LittleEndian:
    case TextEncoding::kUtf16BigEndian:
      // An odd last byte is dropped, unless it is all that follows the mark.
      if (body_size_ == 1) return false;
      break;
  }
  pending_.clear();
  return true;
}

void FileDecoder::ChooseEncoding() {
  const ByteOrderMark mark = DetectByteOrderMark(pending_);
  encoding_ = mark.encoding;
  pending_.erase(0, mark.length);
  // Counts the bytes read along with the mark; Decode adds only the rest of the piece.
  body_size_ = pending_.size();
}

bool FileDecoder::DecodeBody(std::string_view bytes, platform::Text& out) {
  std::size_t decoded = 0;
  if (!pending_.empty()) {
    // Complete the waiting character with the first bytes of this piece.
    const std::size_t take = std::min(bytes.size(), kLongestRest);
    // Without a mark, the first bytes of the text wait here too, not just a cut character.
    std::string joined = pending_;
    joined.append(bytes.substr(0, take));
    if (!DecodeWhole(joined, out, decoded)) return false;
    if (decoded < pending_.size()) {
      // Still incomplete: the piece was too short and is all in `joined`.
      pending_ = joined.substr(decoded);
      return true;
    }
    // `decoded` also counts the bytes that waited. In UTF-8, E2 waiting and A0 81 E2 arriving
    // decode 3 bytes, so 2 leave the piece and the last E2 is decoded again below.
    bytes.remove_prefix(decoded - pending_.size());
    pending_.clear();
  }
  if (!DecodeWhole(bytes, out, decoded)) return false;
  // Copied, since the view ends with the caller's buffer.
  pending_.assign(bytes.substr(decoded));
  return true;
}

bool FileDecoder::DecodeWhole(std::string_view bytes, platform::Text& out, std::size_t& decoded) {
  switch (*encoding_) {
    case TextEncoding::kAnsi:
      decoded = platform::DecodeAnsi(bytes, false, out);
      return true;
    case TextEncoding::kUtf8: {
      const Utf8Decoded result = DecodeUtf8(bytes, out);
      decoded = result.size;
      return result.valid;
    }
    case TextEncoding::kUtf16LittleEndian:
      decoded = DecodeUtf16(bytes, false, out);
      return true;
    case TextEncoding::kUtf16BigEndian:
      decoded = DecodeUtf16(bytes, true, out);
      return true;
  }
  return false;
}

std::optional<platform::Text> DecodeFileBytes(std::string_view bytes) {
  FileDecoder decoder;
  platform::Text text;
  if (!decoder.Decode(bytes, text) || !decoder.Finish(text)) return std::nullopt;
  return text;
}
