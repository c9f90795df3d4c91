// Console services: the standard handles, console modes and the writes to
// standard output.
#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform {

StdHandle GetStdHandle(StdStream stream) {
  const DWORD which = stream == StdStream::kInput ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE;
  return reinterpret_cast<StdHandle>(::GetStdHandle(which));
}

void ChangeConsoleMode(StdHandle handle, std::uint32_t bits, bool set) {
  const HANDLE console = reinterpret_cast<HANDLE>(handle);
  DWORD mode = 0;
  // A handle that is no console fails both calls; that is not an error here.
  if (!::GetConsoleMode(console, &mode)) return;
  mode = set ? (mode | bits) : (mode & ~DWORD{bits});
  ::SetConsoleMode(console, mode);
}

OutputKind StdOutputKind() {
  switch (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE))) {
    case FILE_TYPE_UNKNOWN:
      return OutputKind::kMissing;
    case FILE_TYPE_CHAR:
      return OutputKind::kConsole;
    default:
      return OutputKind::kRedirected;
  }
}

ErrorCode WriteStdOutput(const char* data, std::size_t size) {
  // One call: the console module decides how its bytes are cut into writes.
  DWORD written = 0;
  if (!::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), data, win32::ClampToDword(size), &written,
                   nullptr)) {
    return ::GetLastError();
  }
  return written == size ? kSuccess : kWriteFault;
}

std::uint32_t ConsoleOutputCodePage() { return ::GetConsoleOutputCP(); }

TextView ConsoleLineEnd() { return u"\r\n"; }

}  // namespace platform
