// Simple upper-casing of single UTF-16 code units.
#pragma once

namespace platform::posix {

// The upper case of `c` by the simple Unicode mapping, where it is one code
// unit; otherwise `c` itself. Surrogates stay as they are.
char16_t UpperCaseOf(char16_t c);

// The upper case of `c` for ASCII and Latin-1 letters alone: what remains
// when the system offers no Unicode case mapping.
char16_t BasicUpperCaseOf(char16_t c);

}  // namespace platform::posix
