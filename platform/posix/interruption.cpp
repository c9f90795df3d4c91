// An interruption during the save: SIGHUP, SIGINT and SIGTERM cut the output
// back, then end the process by the same signal.
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "platform/posix/system.h"

namespace platform {
namespace {

constexpr std::array kInterruptions = {SIGHUP, SIGINT, SIGTERM};

// What the handler cuts, set before it is installed.
volatile sig_atomic_t cut_descriptor = -1;
off_t cut_length = 0;

// The handlers found, put back when the save ends; an interruption that was
// ignored stays ignored.
std::array<struct sigaction, kInterruptions.size()> found{};
std::array<bool, kInterruptions.size()> installed{};

// Only calls that are safe in a signal handler: the file is cut, and the
// signal is raised again with its usual action, which ends the process.
extern "C" void CutAndEnd(int signal_number) {
  posix::RetryAfterSignal(ftruncate, static_cast<int>(cut_descriptor), cut_length);
  signal(signal_number, SIG_DFL);
  sigset_t raised;
  sigemptyset(&raised);
  sigaddset(&raised, signal_number);
  sigprocmask(SIG_UNBLOCK, &raised, nullptr);
  raise(signal_number);
}

}  // namespace

CutOnInterruption::CutOnInterruption(const File& file, std::int64_t length) {
  cut_descriptor = static_cast<sig_atomic_t>(file.handle_);
  cut_length = static_cast<off_t>(length);
  struct sigaction action {};
  action.sa_handler = CutAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kInterruptions) sigaddset(&action.sa_mask, signal_number);
  for (std::size_t i = 0; i < kInterruptions.size(); ++i) {
    if (sigaction(kInterruptions[i], nullptr, &found[i]) != 0 || found[i].sa_handler == SIG_IGN) {
      continue;
    }
    installed[i] = sigaction(kInterruptions[i], &action, nullptr) == 0;
  }
}

CutOnInterruption::~CutOnInterruption() {
  for (std::size_t i = 0; i < kInterruptions.size(); ++i) {
    if (installed[i]) sigaction(kInterruptions[i], &found[i], nullptr);
    installed[i] = false;
  }
  cut_descriptor = -1;
}

}  // namespace platform
