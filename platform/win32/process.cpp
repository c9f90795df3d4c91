// Process services: the command line, the program's own path, the error
// mode and the beep.
#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform {

void InitProcess(int /*argc*/, char** /*argv*/) {
  // Windows hands the program its whole command line (WholeCommandLine);
  // there is nothing to keep.
}

ArgumentConvention ArgumentConventionInUse() { return ArgumentConvention::kWindows; }

Text WholeCommandLine() {
  const wchar_t* line = ::GetCommandLineW();
  if (line == nullptr) return {};
  return Text(reinterpret_cast<const char16_t*>(line));
}

std::vector<Text> ArgumentList() { return {}; }

Text ExecutablePath() {
  // Room for 261 code units; a longer path comes back cut short, as the
  // banner and the help screen have always shown it.
  constexpr DWORD kRoom = 261;
  char16_t buffer[kRoom] = {};
  const DWORD length = ::GetModuleFileNameW(nullptr, win32::Wide(buffer), kRoom);
  // A path that fills the room is cut and ends in a NUL of its own.
  return Text(buffer, length < kRoom ? length : kRoom - 1);
}

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u':'; }

std::uint32_t SetErrorMode(std::uint32_t mode) { return ::SetErrorMode(mode); }

void MessageBeep() { ::MessageBeep(MB_OK); }

}  // namespace platform
