// Process services: the command line, the program's own path, the beep and
// the console window that closes with the program.
#include <cwchar>

#include "platform/platform.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {

void InitProcess(int /*argc*/, char** /*argv*/) {
  // Windows hands the program its whole command line (ProcessCommandLine);
  // there is nothing to keep.
}

CommandLine ProcessCommandLine() {
  const wchar_t* line = ::GetCommandLineW();
  if (line == nullptr) return WholeCommandLine{};
  return WholeCommandLine{win32::TextFromNative(line, std::wcslen(line))};
}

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

void MessageBeep() { ::MessageBeep(MB_OK); }

bool ConsoleClosesWithProgram() {
  DWORD processes[2] = {};
  if (::GetConsoleProcessList(processes, 2) != 1) return false;
  DWORD mode = 0;
  return ::GetConsoleMode(win32::HandleOf(StandardStream::kInput), &mode) &&
         ::GetConsoleMode(win32::HandleOf(StandardStream::kOutput), &mode);
}

void WaitForEnter() {
  const HANDLE input = win32::HandleOf(StandardStream::kInput);
  // Keys pressed while the program ran do not count.
  ::FlushConsoleInputBuffer(input);
  wchar_t key = 0;
  DWORD read = 0;
  while (::ReadConsoleW(input, &key, 1, &read, nullptr) && read == 1) {
    if (key == L'\r' || key == L'\n') return;
  }
}

}  // namespace platform
