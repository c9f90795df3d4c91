// Literals that hold NUL characters, whole: the size comes from the array,
// not from a count written by hand.
#pragma once

#include <cstddef>
#include <string>

namespace test_support {

template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

template <std::size_t N>
std::u16string Units(const char16_t (&literal)[N]) {
  return std::u16string(literal, N - 1);
}

}  // namespace test_support
