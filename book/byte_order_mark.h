// The encodings of a Braille text file and the byte-order marks that name them.
#pragma once

#include <cstddef>
#include <string_view>

namespace braille {

enum class TextEncoding {
  kAnsi,               // the system ANSI code page; no mark
  kUtf8,               // mark EF BB BF
  kUtf16LittleEndian,  // mark FF FE
  kUtf16BigEndian,     // mark FE FF
  // No mark, but valid UTF-8 whose characters beyond ASCII are all Braille
  // patterns (unicode_braille.h): Unicode Braille, read and written again as
  // UTF-8 without a mark.
  kUtf8WithoutMark,
};

// The size of a code unit of the encoding in bytes: 2 for UTF-16, else 1
// (the bytes of an ANSI code page and of UTF-8 are scanned one by one).
constexpr std::size_t UnitSize(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf16LittleEndian || encoding == TextEncoding::kUtf16BigEndian
             ? 2
             : 1;
}

// The longest mark, in bytes.
inline constexpr std::size_t kLongestByteOrderMark = 3;

// The mark written ahead of text in an encoding; empty for the ANSI code page.
// (An ANSI code page of UTF-8 is written as kUtf8.)
std::string_view ByteOrderMarkOf(TextEncoding encoding);

// The end-of-file mark (SUB, U+001A, Ctrl+Z) that some translators and
// embosser drivers put after a book: where it is the last character of the
// text it is no text, and the save writes it once more after the book.
inline constexpr char16_t kEndMark = 0x1A;

// The bytes of the end-of-file mark in an encoding: one byte 1A in an ANSI
// code page and in UTF-8, one unit in UTF-16.
std::string_view EndMarkOf(TextEncoding encoding);

struct ByteOrderMark {
  TextEncoding encoding = TextEncoding::kAnsi;
  std::size_t length = 0;  // the bytes the mark takes; 0 where there is none
};

// The mark at the start of a file's bytes. EF BB BF, FF FE and FE FF are
// tried in this order and the first that matches decides, so FF FE 00 00 is
// UTF-16 little-endian. Without a mark the file is in the ANSI code page.
ByteOrderMark DetectByteOrderMark(std::string_view start);

}  // namespace braille
