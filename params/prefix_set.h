// The set of prefix characters that open an option token.
#pragma once

#include <bitset>

namespace params {

// One bit for each 8-bit character code, 0 to 255.
using PrefixSet = std::bitset<256>;

// Whether the code unit is a member of the set. The whole 16-bit value
// counts: a code unit above 0xFF is never a member, so "Я" (U+042F) is not
// a slash even though its low byte is 0x2F.
inline bool InPrefixSet(const PrefixSet& set, char16_t c) { return c < set.size() && set.test(c); }

}  // namespace params
