/*
 * Turns single ReadFile and WriteFile calls into error codes, with sizes clamped to what a DWORD
 * holds. A read may come back short, whereas a write loops until nothing is left.
 */
#include "platform/win32/io.h"

#include "platform/win32/errors.h"

namespace platform::win32 {

ErrorCode ReadOnce(HANDLE handle, void* buffer, std::size_t size, OVERLAPPED* at,
                   std::size_t& done) {
  done = 0;
  DWORD read = 0;
  if (!::ReadFile(handle, buffer, ClampToDword(size), &read, at)) {
    const DWORD error = ::GetLastError();
    // With an offset, ReadFile reports the end as an error; here it becomes success with `done`
    // still 0.
    return error == ERROR_HANDLE_EOF ? ErrorCode::kSuccess : FromWin32(error);
  }
  done = read;
  return ErrorCode::kSuccess;
}

ErrorCode WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    ::AcquireSRWLockShared(&write_gate);
    const BOOL wrote =
        ::WriteFile(handle, bytes.data(), ClampToDword(bytes.size()), &written, nullptr);
    // Taken before the release, which could overwrite the thread's last error.
    const ErrorCode error = wrote ? ErrorCode::kSuccess : LastError();
    ::ReleaseSRWLockShared(&write_gate);
    if (error != ErrorCode::kSuccess) return error;
    if (written == 0) return ErrorCode::kWriteFault;  // no progress, and none to expect
    // After 4 of 10 bytes, the next call starts at the fifth.
    bytes.remove_prefix(written);
  }
  return ErrorCode::kSuccess;
}

}  // namespace platform::win32
