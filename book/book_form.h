// How the text of a book stands in its bytes. The load decides it once the
// byte-order mark is known, and it decides how both passes read the pages:
// the load to count them, the save to write them.
#pragma once

#include "book/byte_order_mark.h"
#include "book/code_page.h"

namespace braille {

enum class BookForm {
  // No mark, and the ANSI code page gives every byte back as itself: the
  // bytes are the text and need no decoding.
  kBytesAreText,
  // UTF-8, with a mark or without (Unicode Braille): line ends and form feeds are ASCII bytes, so
  // only the characters
  // beyond ASCII need decoding.
  kAsciiBytes,
  // The rest (UTF-16, an ANSI code page that does not keep bytes): the text
  // is decoded.
  kDecoded,
};

constexpr BookForm BookFormOf(TextEncoding encoding, const CodePage& ansi_code_page) {
  if (encoding == TextEncoding::kAnsi && ansi_code_page.keeps_bytes) return BookForm::kBytesAreText;
  if (encoding == TextEncoding::kUtf8 || encoding == TextEncoding::kUtf8WithoutMark) {
    return BookForm::kAsciiBytes;
  }
  return BookForm::kDecoded;
}

}  // namespace braille
