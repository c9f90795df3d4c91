// The run's settings and standard output. POSIX terminals have no console
// modes to change and the process no error mode: the error mode is a value
// that this layer keeps. A terminal on standard output counts as the
// console.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "platform/platform.h"
#include "platform/posix/io.h"

namespace platform {
namespace {

// SEM_FAILCRITICALERRORS, the mode the run's settings set.
constexpr std::uint32_t kFailCriticalErrors = 1;

// The process error mode: a process-wide value kept by the layer, with no
// other effect.
std::atomic<std::uint32_t> error_mode{0};

}  // namespace

RunSettings::RunSettings() : saved_error_mode_(error_mode.exchange(kFailCriticalErrors)) {}

RunSettings::~RunSettings() { error_mode.store(saved_error_mode_); }

std::uint32_t ProcessErrorMode() { return error_mode.load(); }

bool CriticalErrorsFailSilently() { return (error_mode.load() & kFailCriticalErrors) != 0; }

OutputKind StreamKind(StandardStream stream) {
  const int descriptor = posix::DescriptorOf(stream);
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return OutputKind::kMissing;
  return isatty(descriptor) ? OutputKind::kConsole : OutputKind::kRedirected;
}

ErrorCode WriteStream(StandardStream stream, const char* data, std::size_t size) {
  std::size_t done = 0;
  return posix::WriteAll(posix::DescriptorOf(stream), data, size, done);
}

}  // namespace platform
