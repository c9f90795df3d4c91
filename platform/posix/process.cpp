// The process: its command line, its own file and the beep.
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/file_names.h"
#include "platform/posix/io.h"

namespace platform {
namespace {

// The process arguments as main() received them; they live as long as the
// process.
int argument_count = 0;
char** arguments = nullptr;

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

void InitProcess(int argc, char** argv) {
  argument_count = argc;
  arguments = argv;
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
  posix::WriteAll(STDERR_FILENO, &kBell, 1, done);  // a beep that cannot sound is no failure
}

}  // namespace platform
