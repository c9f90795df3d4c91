// Internal to platform/win32/: <windows.h> and the small helpers that every
// file of the Win32 layer shares about the system's handles and calls (the
// POSIX side: platform/posix/system.h). Nothing outside platform/win32/
// includes it.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/platform.h"

namespace platform::win32 {

// The interface's text is UTF-16, as the W functions expect; only the
// character type differs.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be UTF-16 on Windows");

inline wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }
inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

// The largest count that one call of a function with an int or DWORD count
// is given; longer data is handled in pieces of this size.
inline constexpr std::size_t kMaxPieceSize = std::size_t{1} << 28;

inline DWORD ClampToDword(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, kMaxPieceSize));
}

// A handle that `Close` gives back when it goes: CloseHandle for a kernel
// object, FindClose for a directory search. A call that failed gave
// INVALID_HANDLE_VALUE (or, for some, nullptr), which is not closed.
template <BOOL(WINAPI* Close)(HANDLE)>
class UniqueSystemHandle {
 public:
  explicit UniqueSystemHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueSystemHandle() {
    if (IsValid()) Close(handle_);
  }
  UniqueSystemHandle(const UniqueSystemHandle&) = delete;
  UniqueSystemHandle& operator=(const UniqueSystemHandle&) = delete;

  bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }
  // Hands the handle over; it is no longer closed here.
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// The handle of a standard stream (GetStdHandle), not to be closed.
inline HANDLE HandleOf(StandardStream stream) {
  switch (stream) {
    case StandardStream::kInput:
      return ::GetStdHandle(STD_INPUT_HANDLE);
    case StandardStream::kOutput:
      return ::GetStdHandle(STD_OUTPUT_HANDLE);
    case StandardStream::kError:
      break;
  }
  return ::GetStdHandle(STD_ERROR_HANDLE);
}

// Which file an open handle's information describes: its volume and index.
inline FileIdentity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

using UniqueHandle = UniqueSystemHandle<::CloseHandle>;
using UniqueFind = UniqueSystemHandle<::FindClose>;

}  // namespace platform::win32
