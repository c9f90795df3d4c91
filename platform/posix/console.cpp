// The run's settings and standard output. POSIX terminals have no console
// modes to change and the process no error mode, so the run's settings change
// nothing. A terminal on standard output counts as the console.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/posix/io.h"
#include "platform/posix/system.h"

namespace platform {

RunSettings::RunSettings() {}

RunSettings::~RunSettings() {}

bool CriticalErrorsFailSilently() { return true; }

OutputKind StreamKind(StandardStream stream) {
  const int descriptor = posix::DescriptorOf(stream);
  struct stat status {};
  if (posix::WasClosedAtStart(descriptor) || fstat(descriptor, &status) != 0) {
    return OutputKind::kMissing;
  }
  return isatty(descriptor) ? OutputKind::kConsole : OutputKind::kRedirected;
}

ErrorCode WriteStream(StandardStream stream, const char* data, std::size_t size) {
  std::size_t done = 0;
  return posix::WriteAll(posix::DescriptorOf(stream), data, size, done);
}

}  // namespace platform
