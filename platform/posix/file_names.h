// File names between the program's text and the bytes the system takes.
//
// Names are UTF-8 on the system side. A byte of a name that is not UTF-8
// comes into the text as U+DC80..U+DCFF and goes back as that same byte, so
// every existing file can be named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::posix {

// The bytes of `name`; nothing when no file can have that name: it holds a NUL
// or a lone surrogate that keeps no byte.
std::optional<std::string> NativeName(TextView name);

// The text of a name as the system gave it (argv, getcwd, readlink).
Text TextFromNative(std::string_view bytes);

}  // namespace platform::posix
