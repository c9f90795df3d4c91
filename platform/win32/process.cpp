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
  // A path that fills the room it is given may have been cut: the room
  // doubles until the whole path fits, however deep the folder. Windows
  // paths end within 32767 code units, so the room is enough long before
  // it reaches kMostRoom.
  constexpr DWORD kMostRoom = DWORD{1} << 16;
  Text path(MAX_PATH + 1, u'\0');
  for (;;) {
    const DWORD room = static_cast<DWORD>(path.size());
    const DWORD length = ::GetModuleFileNameW(nullptr, win32::Wide(path.data()), room);
    if (length == 0) return {};
    if (length < room || room >= kMostRoom) {
      path.resize(length < room ? length : room - 1);
      return path;
    }
    path.resize(std::size_t{room} * 2);
  }
}

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u':'; }

std::uint32_t SetErrorMode(std::uint32_t mode) { return ::SetErrorMode(mode); }

void MessageBeep() { ::MessageBeep(MB_OK); }

}  // namespace platform
