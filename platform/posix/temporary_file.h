// Internal to platform/posix/: the unnamed temporary file behind
// File::OpenTemporary, which holds a copy of a stream input for the save.
#pragma once

namespace platform::posix {

// How the temporary file comes to be.
enum class TemporaryFileKind {
  // Unnamed from the start where the system and the file system have such
  // files (O_TMPFILE), else as kNamedThenRemoved.
  kUnnamedWherePossible,
  // Made under a unique name and removed at once, for a file system without
  // unnamed files.
  kNamedThenRemoved,
};

// A temporary file in `folder`, open for reading and writing, that has no
// name to be left behind under: it vanishes when it is closed, with the
// process at the latest. Returns its descriptor, or -1 with errno.
int OpenTemporaryFile(const char* folder, TemporaryFileKind kind);

}  // namespace platform::posix
