// Strict UTF-8 decoding: only the well-formed byte sequences of Unicode are
// accepted. Overlong forms, encoded surrogates, code points above U+10FFFF,
// stray continuation bytes and the bytes C0, C1, F5 to FF are invalid.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

struct Utf8Decoded {
  // The bytes decoded: all but an incomplete character at the very end,
  // which waits for the bytes that complete it.
  std::size_t size = 0;
  // False when an invalid sequence was met; `size` then stops before it.
  bool valid = true;
};

// Decodes `bytes` and appends the text to `out`.
Utf8Decoded DecodeUtf8(std::string_view bytes, platform::Text& out);
