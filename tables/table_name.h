// The names of tables: a table's name is its file's name without ".dis".
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace tables {

// How the file of a table ends.
inline constexpr std::u16string_view kTableFileEnding = u".dis";

// True for a name that is looked up: the characters A-Z, a-z, 0-9, ".",
// "_" and "-", not starting with "." (so that a name never reaches outside
// the table folders, nor a hidden file).
bool IsTableName(platform::TextView name);

// The name of the table whose file is named `file_name`; nothing where it
// is no table's file (another ending, or a name that is never looked up).
// Where the system takes names without regard to case, so does the ending.
std::optional<platform::Text> TableNameOf(platform::TextView file_name);

}  // namespace tables
