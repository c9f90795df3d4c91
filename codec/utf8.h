// UTF-8, in the two forms the program needs.
//
// Strict: only the well-formed byte sequences of Unicode are text. Overlong
// forms, encoded surrogates, code points above U+10FFFF, stray continuation
// bytes and the bytes C0, C1, F5 to FF are invalid. Text files are read so.
//
// Byte-keeping: file names and arguments are bytes on POSIX, and not every
// byte string is UTF-8. A byte that is no part of a valid sequence is kept as
// the lone surrogate U+DC80..U+DCFF (U+DC00 plus the byte), so that every byte
// string survives the way into text and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codec {

struct Utf8Decoded {
  // The bytes decoded: all but an incomplete character at the very end,
  // which waits for the bytes that complete it.
  std::size_t size = 0;
  // False when an invalid sequence was met; `size` then stops before it.
  bool valid = true;
};

// Strict decoding: appends the text of `bytes` to `out`.
Utf8Decoded DecodeUtf8(std::string_view bytes, std::u16string& out);

// Byte-keeping decoding: appends the text of `bytes` to `out`; bytes that are
// not valid UTF-8 become U+DC80..U+DCFF one by one.
void DecodeUtf8KeepingBytes(std::string_view bytes, std::u16string& out);

// What becomes of a code unit that is half of no surrogate pair.
enum class LoneSurrogates {
  // The text cannot be encoded.
  kRefuse,
  // Every one becomes U+FFFD.
  kReplace,
  // U+DC80..U+DCFF give back the byte they keep; any other refuses the text.
  kBytesOrRefuse,
  // U+DC80..U+DCFF give back the byte they keep; any other becomes U+FFFD.
  kBytesOrReplace,
};

// Appends `text` as UTF-8 to `out`. Returns false when a lone surrogate
// refuses the text; `out` is then unspecified.
bool AppendUtf8(std::u16string_view text, LoneSurrogates lone, std::string& out);

}  // namespace codec
