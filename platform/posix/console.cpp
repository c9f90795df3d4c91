// The run's settings and standard output. POSIX terminals have no console
// modes to change and the process no error mode, so the run's settings change
// nothing. A terminal on standard output counts as the console.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/posix/io.h"

namespace platform {

RunSettings::RunSettings() {}

RunSettings::~RunSettings() {}

bool CriticalErrorsFailSilently() { return true; }

OutputKind StdOutputKind() {
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0) return OutputKind::kMissing;
  return isatty(STDOUT_FILENO) ? OutputKind::kConsole : OutputKind::kRedirected;
}

ErrorCode WriteStdOutput(const char* data, std::size_t size) {
  std::size_t done = 0;
  return posix::WriteAll(STDOUT_FILENO, data, size, done);
}

}  // namespace platform
