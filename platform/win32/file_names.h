// Internal to platform/win32/: file names between the program's text and the
// W functions (the POSIX side: platform/posix/file_names.h). Both are UTF-16;
// only the character type and the end of a name differ.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform::win32 {

// The name as a W function takes it, NUL-terminated (c_str()); nothing when
// no file can have that name: it holds a NUL, which a W function would take
// for its end, finding the file before it.
std::optional<Text> NativeName(TextView name);

// The text of a name as the system gave it, `length` code units long.
Text TextFromNative(const wchar_t* name, std::size_t length);

// The full path of the file or folder an open handle reaches, links
// resolved, in the form that takes no length limit ("\\?\C:\..."), as
// GetFinalPathNameByHandleW gives it; empty where the system tells none.
Text FinalPathOf(HANDLE handle);

}  // namespace platform::win32
