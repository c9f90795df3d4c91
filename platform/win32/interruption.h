// Internal to platform/win32/: what an interruption undoes before it ends the
// process, for the two guards of the save (CutOnInterruption and
// OutputReplacement, one at a time).
#pragma once

#include <cstdint>

#include "platform/win32/io.h"
#include "platform/win32/system.h"

namespace platform::win32 {

// What the save leaves where it is interrupted: the output cut back to the
// length it had (a file written in place), or the new file removed (a
// replacement that was not committed).
enum class Undoing { kCutBack, kRemoval };

// From here until EndGuard, every console control event (Ctrl+C,
// Ctrl+Break, closing the console window, logging off, shutting down) first
// undoes the save on `file` and then ends the process as Ctrl+C ends it
// (STATUS_CONTROL_C_EXIT). `length` is where a cut-back cuts.
void GuardSave(HANDLE file, Undoing undoing, std::int64_t length);

// The guard goes: an event that comes now undoes nothing. Waits for a write
// under way, as the handler does; a handler that has begun ends the process
// first.
void EndGuard();

// Holds the interruptions back while it lives, for steps that must not be
// cut in two (the replacement's commit, a change of what the guard undoes):
// it takes the write gate shared, and a handler that comes meanwhile waits
// for its end, as it waits for a write under way.
class InterruptionsHeldBack {
 public:
  InterruptionsHeldBack() { ::AcquireSRWLockShared(&write_gate); }
  ~InterruptionsHeldBack() { ::ReleaseSRWLockShared(&write_gate); }
  InterruptionsHeldBack(const InterruptionsHeldBack&) = delete;
  InterruptionsHeldBack& operator=(const InterruptionsHeldBack&) = delete;
};

// The console control handler: undoes what the guard says and ends the
// process; it never returns. Tests call it as the system would.
BOOL WINAPI EndOnControlEvent(DWORD event);

// The disposition of the file the handle reaches (FileDispositionInfo): true
// deletes it when its last handle closes, false keeps it. The handle needs
// DELETE access.
bool MarkForDeletion(HANDLE file, bool delete_file);

}  // namespace platform::win32
