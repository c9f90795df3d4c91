// An open file (CreateFileW and the calls on its handle).
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

// Slices are gathered into writes of about this size: WriteFileGather takes
// only unbuffered, page-aligned writes.
constexpr std::size_t kGatheredWriteSize = std::size_t{1} << 20;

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
    case File::Mode::kWriteExclusive:
      return {GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS};
  }
  return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
}

ErrorCode WriteWhole(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), win32::ClampToDword(bytes.size()), &written, nullptr)) {
      return ::GetLastError();
    }
    if (written == 0) return ERROR_WRITE_FAULT;  // no progress, and none to expect
    bytes.remove_prefix(written);
  }
  return kSuccess;
}

std::int64_t Combine(DWORD high, DWORD low) {
  return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

}  // namespace

ErrorCode File::Open(TextView name, Mode mode) {
  Close();
  if (!win32::UsableName(name)) return kInvalidName;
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

ErrorCode File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kInvalidParameter;
  // On a handle opened for synchronous access the read waits, and the
  // offset of the OVERLAPPED structure says where it starts.
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  if (!::ReadFile(AsHandle(handle_), buffer, win32::ClampToDword(size), &read, &at)) {
    const ErrorCode error = ::GetLastError();
    return error == ERROR_HANDLE_EOF ? kSuccess : error;
  }
  done = read;
  return kSuccess;
}

ErrorCode File::WriteAll(std::span<const std::string_view> slices) {
  if (!IsOpen()) return kInvalidParameter;
  std::string gathered;
  for (const std::string_view slice : slices) {
    if (slice.size() >= kGatheredWriteSize) {
      if (const ErrorCode error = WriteWhole(AsHandle(handle_), gathered); error != kSuccess) {
        return error;
      }
      gathered.clear();
      if (const ErrorCode error = WriteWhole(AsHandle(handle_), slice); error != kSuccess) {
        return error;
      }
      continue;
    }
    if (gathered.size() + slice.size() > kGatheredWriteSize) {
      if (const ErrorCode error = WriteWhole(AsHandle(handle_), gathered); error != kSuccess) {
        return error;
      }
      gathered.clear();
    }
    gathered.append(slice);
  }
  return WriteWhole(AsHandle(handle_), gathered);
}

ErrorCode File::Stamp(FileStamp& stamp) {
  stamp = {};
  if (!IsOpen()) return kInvalidParameter;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(AsHandle(handle_), &info)) return ::GetLastError();
  stamp.identity.volume = info.dwVolumeSerialNumber;
  stamp.identity.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  stamp.size = Combine(info.nFileSizeHigh, info.nFileSizeLow);
  stamp.modified = Combine(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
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
