// UTF-8 for standard output, for text files and for file names.
//
// File names and arguments are bytes on POSIX, and not every byte string is
// UTF-8. A byte that is no part of a valid sequence is kept as the lone
// surrogate U+DC80..U+DCFF (U+DC00 plus the byte), so that every byte string
// survives the way into text and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::posix {

// What becomes of a code unit that is half of no surrogate pair.
enum class LoneSurrogates {
  // The text cannot be encoded.
  kRefuse,
  // U+DC80..U+DCFF give back the byte they keep; any other refuses the text.
  kBytesOrRefuse,
  // U+DC80..U+DCFF give back the byte they keep; any other becomes U+FFFD.
  kBytesOrReplace,
};

// Appends `text` as UTF-8 to `out`. Returns false when a lone surrogate
// refuses the text; `out` is then unspecified.
bool AppendUtf8(TextView text, LoneSurrogates lone, std::string& out);

// Appends the text of `bytes` to `out`; bytes that are not valid UTF-8 become
// U+DC80..U+DCFF one by one.
void AppendDecodedUtf8(std::string_view bytes, Text& out);

}  // namespace platform::posix
