// What the system knows of a named file: existence, size, kind and identity.
#include "platform/platform.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

win32::UniqueHandle OpenExisting(const Text& name, DWORD access, DWORD share) {
  return win32::UniqueHandle(::CreateFileW(win32::Wide(name.c_str()), access, share, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool IsDirectory(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsReparsePoint(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

}  // namespace

bool FileExists(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return false;
  const Text& path = *native;
  const DWORD attributes = ::GetFileAttributesW(win32::Wide(path.c_str()));
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (!IsReparsePoint(attributes)) return !IsDirectory(attributes);
    // A link: judged by whether its target opens for reading.
    if (IsDirectory(attributes)) return false;
    const win32::UniqueHandle target = OpenExisting(path, GENERIC_READ, FILE_SHARE_READ);
    return target.IsValid() || ::GetLastError() == ERROR_SHARING_VIOLATION;
  }
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return false;
    default: {
      // The attributes are out of reach (access denied, for instance); the
      // directory entry may still tell.
      WIN32_FIND_DATAW entry{};
      const win32::UniqueFind search(::FindFirstFileW(win32::Wide(path.c_str()), &entry));
      return search.IsValid() && !IsDirectory(entry.dwFileAttributes);
    }
  }
}

Presence PresenceAt(TextView name) {
  if (FileExists(name)) return Presence::kFile;
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return Presence::kMissing;
  const DWORD attributes = ::GetFileAttributesW(win32::Wide(native->c_str()));
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return IsDirectory(attributes) ? Presence::kFolder : Presence::kMissing;
  }
  return ::GetLastError() == ERROR_ACCESS_DENIED ? Presence::kOutOfReach : Presence::kMissing;
}

std::optional<std::int64_t> FileSizeAt(TextView full_path) {
  const std::optional<Text> native = win32::NativeName(full_path);
  if (!native) return std::nullopt;
  const Text& path = *native;
  WIN32_FIND_DATAW entry{};
  const win32::UniqueFind search(::FindFirstFileW(win32::Wide(path.c_str()), &entry));
  if (!search.IsValid()) return std::nullopt;
  const std::uint64_t size = (std::uint64_t{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow;
  return static_cast<std::int64_t>(size);
}

std::optional<FileIdentity> IdentityOf(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return std::nullopt;
  const Text& path = *native;
  // A name of the device namespace reaches a device or a pipe, which an open
  // would connect to: it is no file, and is left alone.
  if (FullPathName(path).starts_with(u"\\\\.\\")) return std::nullopt;
  // No access is needed to read the identity, and every sharing is granted,
  // so that a file open elsewhere still answers.
  const win32::UniqueHandle file = OpenExisting(path, 0, kShareAll);
  if (!file.IsValid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
  return win32::IdentityFrom(info);
}

bool IsStreamAt(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return false;
  const win32::UniqueHandle file = OpenExisting(*native, 0, kShareAll);
  return file.IsValid() && ::GetFileType(file.Get()) != FILE_TYPE_DISK;
}

// The Windows build names no standard stream as a file.
std::optional<StandardInputStatus> StatusOfStandardInput() { return std::nullopt; }

std::optional<FileIdentity> IdentityOf(StandardStream stream) {
  const HANDLE handle = win32::HandleOf(stream);
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) == FILE_TYPE_CHAR || !::GetFileInformationByHandle(handle, &info)) {
    return std::nullopt;
  }
  return win32::IdentityFrom(info);
}

}  // namespace platform
