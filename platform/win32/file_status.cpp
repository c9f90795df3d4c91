// What the system knows of a named file: existence, size, kind, identity,
// and the attribute reset before a save.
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

// The path of the file that an open handle reaches, links resolved
// (GetFinalPathNameByHandleW, "\\?\" form); empty when it cannot be had.
Text FinalPathOf(HANDLE handle) {
  Text path(MAX_PATH + 1, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length = ::GetFinalPathNameByHandleW(
        handle, win32::Wide(path.data()), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.assign(length, u'\0');  // the room it asks for, its NUL included
  }
  return {};
}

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

void MakeReplaceable(TextView name) {
  std::optional<Text> native = win32::NativeName(name);
  if (!native) return;
  Text& path = *native;
  const DWORD attributes = ::GetFileAttributesW(win32::Wide(path.c_str()));
  if (attributes != INVALID_FILE_ATTRIBUTES && IsReparsePoint(attributes)) {
    // A link whose target opens for reading: the target is what the save
    // replaces, so it is the target whose attributes go.
    const win32::UniqueHandle target = OpenExisting(path, GENERIC_READ, kShareAll);
    if (target.IsValid()) {
      Text final_path = FinalPathOf(target.Get());
      if (!final_path.empty()) path = std::move(final_path);
    }
  }
  ::SetFileAttributesW(win32::Wide(path.c_str()), 0);
}

std::optional<FileIdentity> IdentityOf(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return std::nullopt;
  const Text& path = *native;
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
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(win32::HandleOf(stream), &info)) return std::nullopt;
  return win32::IdentityFrom(info);
}

}  // namespace platform
