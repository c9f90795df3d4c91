// The file utilities: the size of a named file and the cut of a file's last
// two bytes. Neither writes to the console; both answer through their result
// and let no failure escape.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The size in bytes of the first directory entry that a lookup of the name's
// full path finds (files, directories, hidden and system entries alike), or
// -1 when the lookup finds nothing.
std::int64_t FileSizeByName(platform::TextView name) noexcept;

// Removes the last two bytes of a file of two or more bytes, whatever they
// hold, through an exclusive open of the name as given. True when they were
// cut; false, with the file unchanged, when the file is missing, shorter than
// two bytes, cannot be opened exclusively for writing, or cannot be cut.
bool CutTrailingLineBreak(platform::TextView name) noexcept;
