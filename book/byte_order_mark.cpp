/*
 * Ties each encoding to the bytes of its byte-order mark and end-of-file mark, and finds the
 * encoding from the start of a file. Detection compares with the same marks that ByteOrderMarkOf
 * returns for writing, so the two agree.
 */
#include "book/byte_order_mark.h"

#include <array>

namespace braille {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

}  // namespace

std::string_view ByteOrderMarkOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8:
      return kUtf8Mark;
    case TextEncoding::kUtf16LittleEndian:
      return kUtf16LittleEndianMark;
    case TextEncoding::kUtf16BigEndian:
      return kUtf16BigEndianMark;
    case TextEncoding::kAnsi:
    case TextEncoding::kUtf8WithoutMark:
      break;
  }
  return {};
}

std::string_view EndMarkOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf16LittleEndian:
      // The length is given because a NUL would end the literal: without it this view would hold
      // one byte, and the big-endian one none.
      return std::string_view("\x1A\0", 2);
    case TextEncoding::kUtf16BigEndian:
      return std::string_view("\0\x1A", 2);
    case TextEncoding::kAnsi:
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8WithoutMark:
      break;
  }
  return "\x1A";
}

ByteOrderMark DetectByteOrderMark(std::string_view start) {
  constexpr std::array kMarked = {TextEncoding::kUtf8, TextEncoding::kUtf16LittleEndian,
                                  TextEncoding::kUtf16BigEndian};
  for (const TextEncoding encoding : kMarked) {
    const std::string_view mark = ByteOrderMarkOf(encoding);
    // A mark cut short does not match: EF BB alone gives kAnsi with length 0. So pass at least
    // kLongestByteOrderMark bytes, or the whole of a shorter file.
    if (start.starts_with(mark)) return {encoding, mark.size()};
  }
  return {};
}

}  // namespace braille
