// The ANSI code page a text without a mark is read in, with what the load
// needs to know of it: whether it gives every byte back as itself.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace braille {

struct CodePage {
  std::uint32_t number = 0;
  // Every byte decodes to a character that encodes back to that byte alone
  // (platform::CodePageKeepsBytes): the bytes of a text need no decoding.
  bool keeps_bytes = false;

  bool operator==(const CodePage&) const = default;
};

// The code page `number` as the system knows it.
inline CodePage CodePageOf(std::uint32_t number) {
  return {number, platform::CodePageKeepsBytes(number)};
}

// The system's ANSI code page.
inline CodePage SystemCodePage() { return CodePageOf(platform::AnsiCodePage()); }

}  // namespace braille
