// The run's settings and standard output: console modes, the process error
// mode and the writes to standard output.
#include "platform/platform.h"
#include "platform/win32/errors.h"
#include "platform/win32/system.h"

namespace platform {
namespace {

// Sets the mode bits on a standard handle. A handle that is no console fails
// both calls; that is not an error here.
void SwitchOn(DWORD std_handle, DWORD bits) {
  const HANDLE console = ::GetStdHandle(std_handle);
  DWORD mode = 0;
  if (!::GetConsoleMode(console, &mode)) return;
  ::SetConsoleMode(console, mode | bits);
}

}  // namespace

RunSettings::RunSettings() {
  SwitchOn(STD_OUTPUT_HANDLE, ENABLE_PROCESSED_OUTPUT);
  SwitchOn(STD_INPUT_HANDLE, ENABLE_PROCESSED_INPUT);
  saved_error_mode_ = ::SetErrorMode(SEM_FAILCRITICALERRORS);
}

RunSettings::~RunSettings() { ::SetErrorMode(saved_error_mode_); }

bool CriticalErrorsFailSilently() { return (::GetErrorMode() & SEM_FAILCRITICALERRORS) != 0; }

OutputKind StreamKind(StandardStream stream) {
  switch (::GetFileType(win32::HandleOf(stream))) {
    case FILE_TYPE_UNKNOWN:
      return OutputKind::kMissing;
    case FILE_TYPE_CHAR:
      return OutputKind::kConsole;
    default:
      return OutputKind::kRedirected;
  }
}

ErrorCode WriteStream(StandardStream stream, const char* data, std::size_t size) {
  // One call: the console module decides how its bytes are cut into writes.
  DWORD written = 0;
  if (!::WriteFile(win32::HandleOf(stream), data, win32::ClampToDword(size), &written, nullptr)) {
    return win32::LastError();
  }
  return written == size ? ErrorCode::kSuccess : ErrorCode::kWriteFault;
}

}  // namespace platform
