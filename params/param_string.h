// The process arguments as one text joined with "|", and that text split
// into the raw arguments the parameter list walks (Windows convention).
#pragma once

#include <span>
#include <vector>

#include "platform/platform.h"

namespace params {

// Separates the arguments in the joined text. Only the code unit U+007C is
// the separator; "ż" (U+017C) and others with the same low byte are ordinary.
inline constexpr char16_t kParamSeparator = u'|';

// The process arguments, each trimmed, joined with "|": an argument that
// trims to nothing adds nothing, not even the separator, so the text ends
// with "|" when the last argument trims to nothing and an earlier one does
// not.
platform::Text GetParamString(std::span<const platform::Text> process_arguments);

// The words of the joined process arguments: the maximal runs of code units
// other than "|", in order and untrimmed. Runs of separators count as one,
// and separators at either end yield nothing.
std::vector<platform::Text> SplitParamString(std::span<const platform::Text> process_arguments);

}  // namespace params
