/*
 * Makes a temporary file that no name leads to, either unnamed from the start or created under a
 * unique name and unlinked at once.
 */
#include "platform/posix/temporary_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/posix/system.h"

namespace platform::posix {
namespace {

int OpenNamedThenRemoved(const char* folder) {
  std::string name = std::string(folder) + "/seitentausch-XXXXXX";
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  // The unlinked file lives on until its last descriptor is closed.
  if (descriptor >= 0) unlink(name.c_str());
  return descriptor;
}

}  // namespace

int OpenTemporaryFile(const char* folder, [[maybe_unused]] TemporaryFileKind kind) {
#if SEITENTAUSCH_HAVE_O_TMPFILE
  if (kind == TemporaryFileKind::kUnnamedWherePossible) {
    const int descriptor = RetryAfterSignal(
        [](const char* path) { return open(path, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); }, folder);
    // A file system without unnamed files says so in one of three ways.
    if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
      // Success ends here, as do other errors such as ENOENT for a missing folder, with errno
      // kept.
      return descriptor;
    }
  }
#endif
  return OpenNamedThenRemoved(folder);
}

}  // namespace platform::posix
