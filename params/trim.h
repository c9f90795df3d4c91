// Trimming of texts, the same everywhere in the program.
#pragma once

#include "platform/platform.h"

namespace params {

// The text without the code units of value 32 or less (the blank and every
// control character) at either end. Code units above 32, such as the no-break
// space U+00A0, stay.
inline platform::TextView Trim(platform::TextView text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return text;
}

}  // namespace params
