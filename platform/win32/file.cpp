// An open file (CreateFileW and the calls on its handle).
#include <utility>

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

// The cut opens its file by a name of at most 259 code units; a longer
// name fails without a call.
constexpr std::size_t kLongestUpdateName = 259;

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

struct OpenSettings {
  DWORD access;
  DWORD share;
  DWORD disposition;
};

OpenSettings SettingsFor(File::Mode mode) {
  switch (mode) {
    case File::Mode::kReadShared:
      return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
    case File::Mode::kCreateExclusive:
      return {GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS};
    case File::Mode::kUpdateExclusive:
      return {GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING};
  }
  return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
}

}  // namespace

ErrorCode File::Open(TextView name, Mode mode) {
  Close();
  if (!win32::UsableName(name)) return kInvalidName;
  if (mode == Mode::kUpdateExclusive && name.size() > kLongestUpdateName) return kInvalidName;
  const Text path(name);
  const OpenSettings settings = SettingsFor(mode);
  const HANDLE handle =
      ::CreateFileW(win32::Wide(path.c_str()), settings.access, settings.share, nullptr,
                    settings.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return ::GetLastError();
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  return kSuccess;
}

ErrorCode File::Read(void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kInvalidParameter;
  DWORD read = 0;
  if (!::ReadFile(AsHandle(handle_), buffer, win32::ClampToDword(size), &read, nullptr)) {
    const ErrorCode error = ::GetLastError();
    return error == ERROR_HANDLE_EOF ? kSuccess : error;
  }
  done = read;
  return kSuccess;
}

ErrorCode File::Write(const void* data, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kInvalidParameter;
  DWORD written = 0;
  if (!::WriteFile(AsHandle(handle_), data, win32::ClampToDword(size), &written, nullptr)) {
    return ::GetLastError();
  }
  done = written;
  return kSuccess;
}

ErrorCode File::Size(std::int64_t& size) {
  size = 0;
  if (!IsOpen()) return kInvalidParameter;
  LARGE_INTEGER value{};
  if (!::GetFileSizeEx(AsHandle(handle_), &value)) return ::GetLastError();
  size = value.QuadPart;
  return kSuccess;
}

ErrorCode File::Truncate(std::int64_t length) {
  if (!IsOpen()) return kInvalidParameter;
  LARGE_INTEGER position{};
  position.QuadPart = length;
  if (!::SetFilePointerEx(AsHandle(handle_), position, nullptr, FILE_BEGIN)) {
    return ::GetLastError();
  }
  if (!::SetEndOfFile(AsHandle(handle_))) return ::GetLastError();
  return kSuccess;
}

ErrorCode File::Close() {
  if (!IsOpen()) return kSuccess;
  const HANDLE handle = AsHandle(std::exchange(handle_, kClosed));
  return ::CloseHandle(handle) ? kSuccess : ::GetLastError();
}

}  // namespace platform
