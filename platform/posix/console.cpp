// Standard output and the console. POSIX terminals have no console modes to
// change; a terminal on standard output counts as the console.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/posix/descriptor_io.h"

namespace platform {

StdHandle GetStdHandle(StdStream stream) {
  return stream == StdStream::kInput ? STDIN_FILENO : STDOUT_FILENO;
}

void ChangeConsoleMode(StdHandle /*handle*/, std::uint32_t /*bits*/, bool /*set*/) {}

OutputKind StdOutputKind() {
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0) return OutputKind::kMissing;
  return isatty(STDOUT_FILENO) ? OutputKind::kConsole : OutputKind::kRedirected;
}

ErrorCode WriteStdOutput(const char* data, std::size_t size) {
  std::size_t done = 0;
  return posix::WriteAll(STDOUT_FILENO, data, size, done);
}

TextView ConsoleLineEnd() { return u"\n"; }

}  // namespace platform
