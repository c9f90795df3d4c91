// An interruption during the save: every console control event cuts the
// output back or removes the new file, then ends the process as Ctrl+C ends
// it. The handler runs on a thread of its own: it takes the write gate
// first, so that the write (or the step of the replacement) under way ends
// before the undoing and none begins after it.
#include "platform/win32/interruption.h"

#include <cstdint>

#include "platform/platform.h"
#include "platform/win32/io.h"

namespace platform {

SRWLOCK win32::write_gate = SRWLOCK_INIT;

namespace {

// What the handler undoes, set before it is installed and changed only
// while the interruptions are held back.
HANDLE guarded_file = INVALID_HANDLE_VALUE;
win32::Undoing guarded_undoing = win32::Undoing::kCutBack;
LONGLONG cut_length = 0;

}  // namespace

namespace win32 {

bool MarkForDeletion(HANDLE file, bool delete_file) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = delete_file ? TRUE : FALSE;
  return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != FALSE;
}

// Every event, those a later system may add included: whatever ends the run
// from the console ends it without a partial book.
BOOL WINAPI EndOnControlEvent(DWORD) {
  ::AcquireSRWLockExclusive(&write_gate);  // held until the process ends
  if (guarded_file != INVALID_HANDLE_VALUE) {
    if (guarded_undoing == Undoing::kRemoval) {
      // Marked already where the file system can; the end of the process
      // closes its one handle.
      MarkForDeletion(guarded_file, true);
    } else {
      FILE_END_OF_FILE_INFO end{};
      end.EndOfFile.QuadPart = cut_length;
      ::SetFileInformationByHandle(guarded_file, FileEndOfFileInfo, &end, sizeof end);
    }
  }
  ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

void GuardSave(HANDLE file, Undoing undoing, std::int64_t length) {
  {
    const InterruptionsHeldBack held_back;
    guarded_file = file;
    guarded_undoing = undoing;
    cut_length = length;
  }
  ::SetConsoleCtrlHandler(EndOnControlEvent, TRUE);
}

void EndGuard() {
  {
    const InterruptionsHeldBack held_back;
    guarded_file = INVALID_HANDLE_VALUE;
  }
  ::SetConsoleCtrlHandler(EndOnControlEvent, FALSE);
}

}  // namespace win32

CutOnInterruption::CutOnInterruption(const File& file, std::int64_t length) {
  win32::GuardSave(reinterpret_cast<HANDLE>(file.handle_), win32::Undoing::kCutBack, length);
}

CutOnInterruption::~CutOnInterruption() { win32::EndGuard(); }

}  // namespace platform
