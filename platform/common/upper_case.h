// Internal to platform/: the parts of simple upper-casing that need no system
// table. The POSIX layer builds its UpperCase on them; they are compiled and
// tested in both builds.
#pragma once

namespace platform::common {

// The upper case of `c` for ASCII and Latin-1 letters alone: what remains
// when the system offers no Unicode case mapping.
char16_t BasicUpperCaseOf(char16_t c);

// What one code unit `c` becomes when a case mapping gives it `mapped`: the
// mapping where it is one code unit that is no surrogate, else `c` itself.
// Surrogates in `c` stay as they are.
char16_t OneForOne(char16_t c, char32_t mapped);

}  // namespace platform::common
