// An open file (CreateFileW and the calls on its handle).
#include <optional>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/win32/errors.h"
#include "platform/win32/file_names.h"
#include "platform/win32/io.h"
#include "platform/win32/system.h"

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

// The input: read access, which readers share and writers are refused.
constexpr OpenSettings kInputSettings = {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};

// The output: write access, which a pipe that only takes data grants too; no
// sharing. It is reached only where it exists, and created where it is
// written in place.
constexpr OpenSettings kOutputSettings = {GENERIC_WRITE, 0, OPEN_EXISTING};
constexpr OpenSettings kCreatedOutputSettings = {GENERIC_WRITE, 0, OPEN_ALWAYS};
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE CreateFileWith(const Text& name, const OpenSettings& settings) {
  return ::CreateFileW(win32::Wide(name.c_str()), settings.access, settings.share, nullptr,
                       settings.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// True for a write-protected disk file that is no folder.
bool IsProtectedFile(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return std::nullopt;
  return win32::IdentityFrom(info);
}

std::int64_t Combine(DWORD high, DWORD low) {
  return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

}  // namespace

ErrorCode File::Open(TextView name) {
  GiveWay();
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return ErrorCode::kInvalidName;
  const HANDLE handle = CreateFileWith(*native, kInputSettings);
  if (handle == INVALID_HANDLE_VALUE) return win32::LastError();
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  // NUL, a port or a printer share: written as a stream, never emptied.
  stream_ = ::GetFileType(handle) != FILE_TYPE_DISK;
  return ErrorCode::kSuccess;
}

ErrorCode ReachedOutput::Open(TextView name) {
  reached_.GiveWay();
  reopen_for_writing_ = false;
  missing_ = false;
  name_.clear();
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return ErrorCode::kInvalidName;
  name_ = *native;
  // One open with the access the save needs: a pipe or a device is
  // connected here, and only here.
  HANDLE handle = CreateFileWith(*native, kOutputSettings);
  bool reopen = false;
  if (handle == INVALID_HANDLE_VALUE) {
    const ErrorCode error = win32::LastError();
    // A missing name in an existing folder: nothing to reach yet.
    if (error == ErrorCode::kFileNotFound) {
      missing_ = true;
      return ErrorCode::kSuccess;
    }
    if (error != ErrorCode::kAccessDenied) return error;
    // A write-protected file, which MakeWritable opens again once its
    // protection is gone, or a folder, which this open does not reach
    // either: the attributes alone, which no sharing stands against.
    win32::UniqueHandle protected_file(CreateFileWith(
        *native, {FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, kShareAll, OPEN_EXISTING}));
    if (!protected_file.IsValid() || !IsProtectedFile(protected_file.Get())) return error;
    handle = protected_file.Release();
    reopen = true;
  }
  reached_.handle_ = reinterpret_cast<std::intptr_t>(handle);
  // NUL, a port, a printer share or a pipe: written as a stream, never
  // emptied, its attributes never changed.
  reached_.stream_ = ::GetFileType(handle) != FILE_TYPE_DISK;
  reopen_for_writing_ = reopen;
  return ErrorCode::kSuccess;
}

ErrorCode ReachedOutput::MakeWritable(File& output) {
  output.GiveWay();
  if (std::exchange(missing_, false)) {
    // The system's create, new and empty; a name that has come to exist
    // meanwhile is opened as it then is.
    const HANDLE created = CreateFileWith(name_, kCreatedOutputSettings);
    if (created == INVALID_HANDLE_VALUE) return win32::LastError();
    reached_.handle_ = reinterpret_cast<std::intptr_t>(created);
    reached_.stream_ = ::GetFileType(created) != FILE_TYPE_DISK;
    reopen_for_writing_ = false;
  }
  if (!reached_.IsOpen()) return ErrorCode::kInvalidParameter;
  File file = std::move(reached_);
  const bool reopen = std::exchange(reopen_for_writing_, false);
  if (!file.IsStream()) {
    const HANDLE reached = AsHandle(file.handle_);
    // The attributes to normal, as the save has always set them, through the
    // open file: read-only, hidden and system go.
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(reached, FileBasicInfo, &basic, sizeof basic)) {
      return win32::LastError();
    }
    if (reopen) {
      win32::UniqueHandle writer(
          ::ReOpenFile(reached, kOutputSettings.access, kOutputSettings.share, 0));
      if (!writer.IsValid()) return win32::LastError();
      const std::optional<FileIdentity> before = IdentityOfHandle(reached);
      if (!before || IdentityOfHandle(writer.Get()) != before) return ErrorCode::kAccessDenied;
      ::CloseHandle(reached);
      file.handle_ = reinterpret_cast<std::intptr_t>(writer.Release());
    }
  }
  output = std::move(file);
  return ErrorCode::kSuccess;
}

// The Windows build names no standard stream as a file; like every open, a
// failed one leaves the file closed.
ErrorCode File::OpenStandardInput() {
  GiveWay();
  return ErrorCode::kInvalidParameter;
}
ErrorCode File::OpenStandardOutput() {
  GiveWay();
  return ErrorCode::kInvalidParameter;
}

ErrorCode File::OpenTemporary() {
  GiveWay();
  Text folder(MAX_PATH + 1, u'\0');
  const DWORD length =
      ::GetTempPathW(static_cast<DWORD>(folder.size()), win32::Wide(folder.data()));
  if (length == 0) return win32::LastError();
  if (length >= folder.size()) return ErrorCode::kPathNotFound;
  folder.resize(length);
  Text name(MAX_PATH + 1, u'\0');
  if (::GetTempFileNameW(win32::Wide(folder.c_str()), L"st", 0, win32::Wide(name.data())) == 0) {
    return win32::LastError();
  }
  // Held without sharing, so that no other process can open it, let alone
  // change the copy it holds; deleted when the handle closes, however the
  // process ends.
  const HANDLE handle =
      ::CreateFileW(win32::Wide(name.c_str()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const ErrorCode error = win32::LastError();
    ::DeleteFileW(win32::Wide(name.c_str()));
    return error;
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  stream_ = false;
  return ErrorCode::kSuccess;
}

ErrorCode File::Read(void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  return win32::ReadOnce(AsHandle(handle_), buffer, size, nullptr, done);
}

ErrorCode File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  // On a handle opened for synchronous access the read waits, and the
  // offset of the OVERLAPPED structure says where it starts.
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return win32::ReadOnce(AsHandle(handle_), buffer, size, &at, done);
}

ErrorCode File::WriteAll(std::span<const std::string_view> slices) {
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  const HANDLE handle = AsHandle(handle_);
  std::string gathered;
  for (const std::string_view slice : slices) {
    if (slice.size() >= kGatheredWriteSize) {
      if (const ErrorCode error = win32::WriteAll(handle, gathered); error != ErrorCode::kSuccess) {
        return error;
      }
      gathered.clear();
      if (const ErrorCode error = win32::WriteAll(handle, slice); error != ErrorCode::kSuccess) {
        return error;
      }
      continue;
    }
    if (gathered.size() + slice.size() > kGatheredWriteSize) {
      if (const ErrorCode error = win32::WriteAll(handle, gathered); error != ErrorCode::kSuccess) {
        return error;
      }
      gathered.clear();
    }
    gathered.append(slice);
  }
  return win32::WriteAll(handle, gathered);
}

ErrorCode File::Stamp(FileStamp& stamp) const {
  stamp = {};
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(AsHandle(handle_), &info)) return win32::LastError();
  stamp.identity = win32::IdentityFrom(info);
  stamp.size = Combine(info.nFileSizeHigh, info.nFileSizeLow);
  stamp.modified = Combine(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
  return ErrorCode::kSuccess;
}

ErrorCode File::WritePosition(std::int64_t& position) const {
  position = 0;
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  LARGE_INTEGER at{};
  if (!::SetFilePointerEx(AsHandle(handle_), LARGE_INTEGER{}, &at, FILE_CURRENT)) {
    return win32::LastError();
  }
  position = at.QuadPart;
  return ErrorCode::kSuccess;
}

ErrorCode File::Truncate(std::int64_t length) {
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  LARGE_INTEGER position{};
  position.QuadPart = length;
  if (!::SetFilePointerEx(AsHandle(handle_), position, nullptr, FILE_BEGIN)) {
    return win32::LastError();
  }
  if (!::SetEndOfFile(AsHandle(handle_))) return win32::LastError();
  return ErrorCode::kSuccess;
}

ErrorCode File::Close() {
  if (!IsOpen()) return ErrorCode::kSuccess;
  const HANDLE handle = AsHandle(std::exchange(handle_, kClosed));
  return ::CloseHandle(handle) ? ErrorCode::kSuccess : win32::LastError();
}

}  // namespace platform
