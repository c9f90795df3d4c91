// Internal to platform/posix/: what the catchable terminating signals do
// while the save runs (the Windows side: platform/win32/interruption.cpp).
// CutOnInterruption cuts the in-place output back; the replacement's new file
// is removed through the functions here. Either way the process then ends by
// the signal.
#pragma once

#include <signal.h>

namespace platform::posix {

// From now on until StopRemovingOnInterruption, every catchable terminating
// signal removes `name` in the folder `folder` (unlinkat) before it ends the
// process. The name is copied: it must fit NAME_MAX bytes.
void RemoveOnInterruption(int folder, const char* name);
void StopRemovingOnInterruption();

// Holds the catchable terminating signals back while it lives, for steps
// that must not be cut in two (the replacement's commit); one that comes
// meanwhile is delivered when it goes.
class InterruptionsHeldBack {
 public:
  InterruptionsHeldBack();
  ~InterruptionsHeldBack();
  InterruptionsHeldBack(const InterruptionsHeldBack&) = delete;
  InterruptionsHeldBack& operator=(const InterruptionsHeldBack&) = delete;

 private:
  sigset_t found_;
};

}  // namespace platform::posix
