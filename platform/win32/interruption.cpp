// An interruption during the save: Ctrl+C, Ctrl+Break and closing the console
// window cut the output back, then end the process as Ctrl+C ends it. The
// handler runs on a thread of its own: it takes the write gate first, so
// that the write under way ends before the cut and none begins after it.
#include <cstdint>

#include "platform/platform.h"
#include "platform/win32/io.h"
#include "platform/win32/system.h"

namespace platform {

SRWLOCK win32::write_gate = SRWLOCK_INIT;

namespace {

// What the handler cuts, set before it is installed.
HANDLE cut_handle = INVALID_HANDLE_VALUE;
LONGLONG cut_length = 0;

BOOL WINAPI CutAndEnd(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
      break;
    default:
      return FALSE;
  }
  ::AcquireSRWLockExclusive(&win32::write_gate);  // held until the process ends
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = cut_length;
  ::SetFileInformationByHandle(cut_handle, FileEndOfFileInfo, &end, sizeof end);
  ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace

CutOnInterruption::CutOnInterruption(const File& file, std::int64_t length) {
  cut_handle = reinterpret_cast<HANDLE>(file.handle_);
  cut_length = length;
  ::SetConsoleCtrlHandler(CutAndEnd, TRUE);
}

CutOnInterruption::~CutOnInterruption() {
  ::SetConsoleCtrlHandler(CutAndEnd, FALSE);
  cut_handle = INVALID_HANDLE_VALUE;
}

}  // namespace platform
