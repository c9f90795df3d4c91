// Where the process arguments come from, and how an option is written.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace params {

// Process arguments 1 to N of a command line as its convention delivers
// them: on Windows the split of the whole command line, on POSIX argv after
// the program's name, each argument as it stands.
std::vector<platform::Text> ProcessArguments(const platform::CommandLine& command_line);

// The process arguments of the running process.
std::vector<platform::Text> ProcessArguments();

// The character that opens an option: "/" on Windows, "-" on POSIX.
char16_t OptionPrefix(platform::ArgumentConvention convention);

// The option prefix of the convention in use.
char16_t OptionPrefix();

}  // namespace params
