// Holds a file open the way another Windows program reading it would, so
// that an end-to-end case can meet a file that is in use.
//
//   hold_open.exe FILE
//
// Opens FILE for reading, sharing it for reading only, writes the line
// "ready" and waits until its standard input gives a line or ends. Then it
// closes the file and exits with 0; with 1 when FILE cannot be opened.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

void WaitForLineOrEnd() {
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: hold_open FILE\n", stderr);
    return 2;
  }
  const HANDLE opened = ::CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold_open: cannot open %ls (error %lu)\n", argv[1], ::GetLastError());
    return 1;
  }
  const UniqueHandle file(opened);
  std::puts("ready");
  std::fflush(stdout);
  WaitForLineOrEnd();
  return 0;
}
