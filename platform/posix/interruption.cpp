// An interruption during the save: every catchable terminating signal (an
// ignored one stays ignored) cuts the in-place output back or removes the
// replacement's new file, then ends the process by the same signal.
#include "platform/posix/interruption.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/posix/system.h"

namespace platform {
namespace {

// The signals that end a process by default and that a handler can catch;
// SIGKILL and SIGSTOP cannot be caught, and the replacement's name of the
// new file is what is left then for the next run to remove.
constexpr std::array kInterruptions = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                       SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};

// What the handler does, set before it is installed: the descriptor to cut
// and its length, the folder and the name to remove.
volatile sig_atomic_t cut_descriptor = -1;
off_t cut_length = 0;
volatile sig_atomic_t remove_folder = -1;
char remove_name[NAME_MAX + 1] = {};

// The handlers found, put back when neither the cut nor the removal needs
// them any more.
std::array<struct sigaction, kInterruptions.size()> found{};
std::array<bool, kInterruptions.size()> installed{};

// Only calls that are safe in a signal handler: the file is cut or the name
// removed, and the signal is raised again with its usual action, which ends
// the process.
extern "C" void CleanUpAndEnd(int signal_number) {
  if (cut_descriptor >= 0) {
    posix::RetryAfterSignal(ftruncate, static_cast<int>(cut_descriptor), cut_length);
  }
  if (remove_folder >= 0) unlinkat(static_cast<int>(remove_folder), remove_name, 0);
  signal(signal_number, SIG_DFL);
  sigset_t raised;
  sigemptyset(&raised);
  sigaddset(&raised, signal_number);
  sigprocmask(SIG_UNBLOCK, &raised, nullptr);
  raise(signal_number);
}

sigset_t InterruptionSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kInterruptions) sigaddset(&set, signal_number);
  return set;
}

// Installs the handler where it is not installed yet.
void InstallHandler() {
  struct sigaction action {};
  action.sa_handler = CleanUpAndEnd;
  action.sa_mask = InterruptionSet();
  for (std::size_t i = 0; i < kInterruptions.size(); ++i) {
    if (installed[i]) continue;
    if (sigaction(kInterruptions[i], nullptr, &found[i]) != 0 || found[i].sa_handler == SIG_IGN) {
      continue;
    }
    installed[i] = sigaction(kInterruptions[i], &action, nullptr) == 0;
  }
}

// Puts the handlers found back once nothing is left to clean up.
void RestoreHandlersWhenIdle() {
  if (cut_descriptor >= 0 || remove_folder >= 0) return;
  for (std::size_t i = 0; i < kInterruptions.size(); ++i) {
    if (installed[i]) sigaction(kInterruptions[i], &found[i], nullptr);
    installed[i] = false;
  }
}

}  // namespace

CutOnInterruption::CutOnInterruption(const File& file, std::int64_t length) {
  cut_length = static_cast<off_t>(length);
  cut_descriptor = static_cast<sig_atomic_t>(file.handle_);
  InstallHandler();
}

CutOnInterruption::~CutOnInterruption() {
  cut_descriptor = -1;
  RestoreHandlersWhenIdle();
}

namespace posix {

void RemoveOnInterruption(int folder, const char* name) {
  remove_folder = -1;
  std::strncpy(remove_name, name, NAME_MAX);
  remove_name[NAME_MAX] = '\0';
  remove_folder = folder;
  InstallHandler();
}

void StopRemovingOnInterruption() {
  remove_folder = -1;
  RestoreHandlersWhenIdle();
}

InterruptionsHeldBack::InterruptionsHeldBack() {
  const sigset_t held = InterruptionSet();
  sigprocmask(SIG_BLOCK, &held, &found_);
}

InterruptionsHeldBack::~InterruptionsHeldBack() { sigprocmask(SIG_SETMASK, &found_, nullptr); }

}  // namespace posix
}  // namespace platform
