// Formatted text: each "%s" of the format is replaced, left to right, by the
// next argument, unchanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/platform.h"

namespace console {

platform::Text Format(std::u16string_view format, std::initializer_list<std::u16string_view> args);

// A number in decimal digits, without separators.
platform::Text DecimalText(std::uint64_t number);

}  // namespace console
