// UTF-16 as bytes: two bytes a code unit, low byte first (little-endian) or
// high byte first (big-endian).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codec {

// Appends the code units of the whole pairs of `bytes` to `out` and returns
// the number of bytes taken: an odd last byte is left.
std::size_t DecodeUtf16(std::string_view bytes, bool big_endian, std::u16string& out);

}  // namespace codec
