// The process: its command line, its own file, the beep and its terminal.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/file_names.h"
#include "platform/posix/io.h"
#include "platform/posix/system.h"

namespace platform {
namespace {

// The process arguments as main() received them; they live as long as the
// process.
int argument_count = 0;
char** arguments = nullptr;

// The standard descriptors that were closed when the process started.
std::array<bool, 3> closed_at_start{};

// Takes each closed standard descriptor, in order, so that the system's
// rule of the lowest free number gives it to no other file: /dev/null
// opened for the other direction, so that the stream's reads or writes fail
// as on a closed descriptor.
void KeepStandardDescriptorsTaken() {
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    closed_at_start[static_cast<std::size_t>(descriptor)] = true;
    const int placeholder = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
    if (placeholder >= 0 && placeholder != descriptor) close(placeholder);
  }
}

// The target of a symbolic link, or nothing.
std::optional<std::string> LinkTarget(const char* link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = readlink(link, target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);  // it may have been cut short
  }
}

}  // namespace

bool posix::WasClosedAtStart(int descriptor) {
  return descriptor >= 0 && descriptor < 3 && closed_at_start[static_cast<std::size_t>(descriptor)];
}

void InitProcess(int argc, char** argv) {
  argument_count = argc;
  arguments = argv;
  KeepStandardDescriptorsTaken();
  // A write to a pipe without a reader, or beyond the file size limit, then
  // fails like any other write instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

CommandLine ProcessCommandLine() {
  ArgumentList list;
  for (int i = 1; i < argument_count && arguments[i] != nullptr; ++i) {
    list.arguments.push_back(posix::TextFromNative(arguments[i]));
  }
  return list;
}

Text ExecutablePath() {
  if (const auto path = LinkTarget("/proc/self/exe")) return posix::TextFromNative(*path);
  if (argument_count > 0 && arguments[0] != nullptr) return posix::TextFromNative(arguments[0]);
  return {};
}

void MessageBeep() {
  static constexpr char kBell = '\a';
  std::size_t done = 0;
  // A beep that cannot sound is no failure.
  IgnoreError(posix::WriteAll(STDERR_FILENO, &kBell, 1, done));
}

bool ConsoleClosesWithProgram() { return false; }

void WaitForEnter() {}

}  // namespace platform
