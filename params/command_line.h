// The split of a whole Windows command line into process arguments.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace params {

// Process arguments 1 to N of the command line `line`, which starts with the
// program as it was called; that first argument is dropped.
//
// From left to right: blanks and control characters (1 to 32) and pairs of
// double quotes before an argument are skipped, so "" alone is no argument.
// An argument runs to the next code unit of 32 or less outside double
// quotes. A double quote opens a stretch that runs to the next one or to the
// end of the line; the quotes are dropped and nothing escapes anything (a
// backslash is an ordinary character). The list ends at the first argument
// that comes out empty, which is a lone double quote at the end of the line.
// A NUL code unit ends the line, as it ends the one the system hands over.
std::vector<platform::Text> SplitCommandLine(platform::TextView line);

}  // namespace params
