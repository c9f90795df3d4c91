// The new file that replaces a named regular output once the book in it is
// whole.
//
// The new file is created beside the output's file (a link's target's), with
// no sharing and the old output's permissions, and marked for deletion at
// once: until Commit, the end of the process removes it however the process
// ends, TerminateProcess included, and nobody else can open it. Commit takes
// the mark back and renames the new file over the output through its own
// handle (FileRenameInfo), in one step. A rename cannot replace a file that
// is open, nor one that is read-only: the old output is held without sharing
// until just before the rename, and loses its attributes through that
// handle then; where the rename fails it gets them back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/common/replacement_name.h"
#include "platform/platform.h"
#include "platform/win32/errors.h"
#include "platform/win32/file_names.h"
#include "platform/win32/interruption.h"
#include "platform/win32/system.h"

// After <windows.h>, which it needs.
#include <aclapi.h>

namespace platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The attributes that protect a file, which the save has always cleared,
// and those that a file's basic information can set back.
constexpr DWORD kProtection =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kSettable = kProtection | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL |
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The new names one save tries before it gives up: each is taken only where
// no file has it.
constexpr unsigned kNameAttempts = 16;

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t FromHandle(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// What the system knows of an open file. A handle that may not read its
// attributes (one opened only for writing) asks through a second handle
// that reads nothing else, which no sharing stands against.
std::optional<BY_HANDLE_FILE_INFORMATION> InformationOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(handle, &info)) return info;
  const win32::UniqueHandle reader(::ReOpenFile(handle, FILE_READ_ATTRIBUTES, kShareAll, 0));
  if (reader.IsValid() && ::GetFileInformationByHandle(reader.Get(), &info)) return info;
  return std::nullopt;
}

ErrorCode SetAttributes(HANDLE handle, DWORD attributes) {
  FILE_BASIC_INFO basic{};  // times of 0 stay as they are
  basic.FileAttributes = attributes;
  return ::SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic)
             ? ErrorCode::kSuccess
             : win32::LastError();
}

// The old output's permissions (its DACL) on the new file, as a file
// written in place keeps them: its own entries, and those it inherits taken
// from the folder again, unless it inherits none. Where the system keeps no
// permissions of a file or refuses them, the new file keeps its folder's.
void CopyPermissions(HANDLE from, HANDLE to) {
  PACL permissions = nullptr;
  PSECURITY_DESCRIPTOR found = nullptr;
  if (::GetSecurityInfo(from, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        &permissions, nullptr, &found) != ERROR_SUCCESS) {
    return;
  }
  const std::unique_ptr<void, decltype(&::LocalFree)> descriptor(found, &::LocalFree);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (permissions == nullptr || !::GetSecurityDescriptorControl(found, &control, &revision)) {
    return;
  }
  const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED) != 0
                                               ? PROTECTED_DACL_SECURITY_INFORMATION
                                               : UNPROTECTED_DACL_SECURITY_INFORMATION;
  // A handle that changes permissions only, which no sharing stands
  // against.
  const win32::UniqueHandle writer(::ReOpenFile(to, WRITE_DAC, kShareAll, 0));
  if (!writer.IsValid()) return;
  ::SetSecurityInfo(writer.Get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr,
                    nullptr, permissions, nullptr);
}

// A full path split where its last name starts: the folder without its
// final separator (a root keeps it) and the name.
struct FolderAndName {
  Text folder;
  Text name;
};
FolderAndName Split(const Text& path) {
  const std::size_t separator = path.rfind(u'\\');
  const std::size_t start = separator == Text::npos ? 0 : separator + 1;
  Text folder = path.substr(0, start);
  if (folder.size() > 1 && folder.back() == u'\\' && folder[folder.size() - 2] != u':') {
    folder.pop_back();
  }
  return {std::move(folder), path.substr(start)};
}

Text Join(const Text& folder, const Text& name) {
  return folder.ends_with(u'\\') ? folder + name : folder + u'\\' + name;
}

// True where the name reaches a named stream of a file ("aus.txt:braille"):
// a new file would take the place of the whole file, its other streams
// included.
bool NamesAStream(const Text& name) {
  const Text full = FullPathName(name);
  return Split(full).name.find(u':') != Text::npos;
}

// Where a missing name would be: its folder as the system reaches it, links
// resolved, and its last name as the system's create would spell it
// (GetFullPathNameW drops trailing dots and blanks). Empty where the folder
// cannot be reached.
Text FinalPathOfMissing(const Text& name) {
  const Text full = FullPathName(name);
  if (full.empty()) return {};
  const FolderAndName parts = Split(full);
  if (parts.name.empty()) return {};
  const win32::UniqueHandle folder(
      ::CreateFileW(win32::Wide(parts.folder.c_str()), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.IsValid()) return {};
  const Text final_folder = win32::FinalPathOf(folder.Get());
  return final_folder.empty() ? Text{} : Join(final_folder, parts.name);
}

// True where `path` reaches, without following a link, the file of `info`:
// the final path is where the new file goes and what it replaces.
bool ReachesItself(const Text& path, const BY_HANDLE_FILE_INFORMATION& info) {
  const win32::UniqueHandle file(::CreateFileW(win32::Wide(path.c_str()), FILE_READ_ATTRIBUTES,
                                               kShareAll, nullptr, OPEN_EXISTING,
                                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION found{};
  return file.IsValid() && ::GetFileInformationByHandle(file.Get(), &found) &&
         (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
         win32::IdentityFrom(found) == win32::IdentityFrom(info);
}

// Removes `path` where it is a replacement that no live run holds: a live
// run holds its new file without sharing (and marked for deletion, which no
// open passes), so this open fails on it. A link is not followed, and a file
// with another name besides is no file of ours.
void RemoveIfStale(const Text& path) {
  const win32::UniqueHandle file(
      ::CreateFileW(win32::Wide(path.c_str()), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.IsValid()) return;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Get(), &info)) return;
  constexpr DWORD kNoFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  if ((info.dwFileAttributes & kNoFile) != 0 || info.nNumberOfLinks != 1) return;
  win32::MarkForDeletion(file.Get(), true);
}

// Removes the replacements of `output_name` in `folder` that an earlier run
// left, told by their names; nothing else.
void RemoveStaleReplacements(const Text& folder, const Text& output_name) {
  Text pattern = Join(folder, u".");
  pattern += output_name;
  for (const char c : common::kReplacementMark) pattern.push_back(static_cast<char16_t>(c));
  pattern.push_back(u'*');
  WIN32_FIND_DATAW found{};
  const win32::UniqueFind search(::FindFirstFileExW(win32::Wide(pattern.c_str()), FindExInfoBasic,
                                                    &found, FindExSearchNameMatch, nullptr, 0));
  if (!search.IsValid()) return;
  do {
    const Text name = win32::TextFromNative(found.cFileName, std::wcslen(found.cFileName));
    if (common::IsReplacementName<char16_t>(name, output_name)) RemoveIfStale(Join(folder, name));
  } while (::FindNextFileW(search.Get(), &found));
}

// A unique part for the new file's name: this process's and this moment's.
std::uint64_t UniquePart(unsigned attempt) {
  LARGE_INTEGER counter{};
  ::QueryPerformanceCounter(&counter);
  return ((std::uint64_t{::GetCurrentProcessId()} << 32) ^
          static_cast<std::uint64_t>(counter.QuadPart)) +
         attempt * 0x9E3779B97F4A7C15u;
}

// The new file beside the output, created where no file has its name, held
// without sharing. Returns its handle, or INVALID_HANDLE_VALUE with the
// error in `error`.
HANDLE CreateNewFile(const Text& folder, const Text& output_name, Text& path, ErrorCode& error) {
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = Join(folder, common::ReplacementName<char16_t>(output_name, UniquePart(attempt)));
    const HANDLE created =
        ::CreateFileW(win32::Wide(path.c_str()), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) return created;
    error = win32::LastError();
    if (error != win32::FromWin32(ERROR_FILE_EXISTS)) return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

// True for the failures of the create that say no new file can be made in
// that folder, or under that name, where the output itself can still be
// written: the save then writes it in place.
bool CannotCreateHere(ErrorCode error) {
  return error == ErrorCode::kAccessDenied || error == ErrorCode::kInvalidName ||
         error == win32::FromWin32(ERROR_FILENAME_EXCED_RANGE) || error == ErrorCode::kPathNotFound;
}

// Renames the open file to `path` (FileRenameInfo), over a file of that name
// where `replace` says so.
ErrorCode RenameTo(HANDLE file, const Text& path, bool replace) {
  const std::size_t name_bytes = path.size() * sizeof(wchar_t);
  const std::size_t size = offsetof(FILE_RENAME_INFO, FileName) + name_bytes + sizeof(wchar_t);
  // Zeroed, aligned as the structure needs, the name's NUL included.
  std::vector<std::uint64_t> storage((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
  auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(storage.data());
  rename->ReplaceIfExists = replace ? TRUE : FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(name_bytes);
  std::memcpy(rename->FileName, path.c_str(), name_bytes);
  return ::SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(size))
             ? ErrorCode::kSuccess
             : win32::LastError();
}

// Gives the old output its attributes back, where the replacement failed
// after they were taken: by its name, which has not stopped reaching it.
void RestoreAttributes(const Text& path, const FileIdentity& identity, DWORD attributes) {
  const win32::UniqueHandle file(
      ::CreateFileW(win32::Wide(path.c_str()), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                    kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.IsValid() || !::GetFileInformationByHandle(file.Get(), &info) ||
      win32::IdentityFrom(info) != identity) {
    return;
  }
  IgnoreError(SetAttributes(file.Get(), attributes));  // the failure of the save is what tells
}

}  // namespace

ErrorCode ReachedOutput::MakeWritable(WritableOutput& output) {
  output.emplace<File>();
  const auto in_place = [&] { return MakeWritable(std::get<File>(output)); };
  // What was reached is let go on every way out but the one in place.
  const auto let_go = [&](ErrorCode error) {
    reached_.GiveWay();
    missing_ = false;
    reopen_for_writing_ = false;
    return error;
  };
  if (!IsOpen()) return ErrorCode::kInvalidParameter;
  if ((!missing_ && reached_.IsStream()) || NamesAStream(name_)) return in_place();

  // Where the new file goes, and the output it replaces.
  File held;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  Text target;
  if (missing_) {
    target = FinalPathOfMissing(name_);
  } else {
    const HANDLE reached = AsHandle(reached_.handle_);
    const std::optional<BY_HANDLE_FILE_INFORMATION> info = InformationOf(reached);
    // Another name of the file would keep the old book.
    if (!info || info->nNumberOfLinks != 1) return in_place();
    attributes = info->dwFileAttributes;
    target = win32::FinalPathOf(reached);
    if (!ReachesItself(target, *info)) return in_place();
    if (reopen_for_writing_) {
      // A write-protected file, reached through its attributes alone: held
      // by a handle that reads, so that a second run's open fails.
      const HANDLE reader = ::ReOpenFile(reached, GENERIC_READ | FILE_WRITE_ATTRIBUTES, 0, 0);
      if (reader == INVALID_HANDLE_VALUE) return let_go(win32::LastError());
      held.handle_ = FromHandle(reader);
    }
  }
  if (target.empty()) return in_place();
  const FolderAndName parts = Split(target);
  RemoveStaleReplacements(parts.folder, parts.name);
  OutputReplacement replacement;
  ErrorCode error = ErrorCode::kSuccess;
  const HANDLE created = CreateNewFile(parts.folder, parts.name, replacement.new_name_, error);
  if (created == INVALID_HANDLE_VALUE) {
    if (!CannotCreateHere(error)) return let_go(error);
    held.GiveWay();
    return in_place();
  }
  replacement.new_file_.handle_ = FromHandle(created);
  if (!missing_) {
    CopyPermissions(AsHandle(held.IsOpen() ? held.handle_ : reached_.handle_), created);
  }
  // Until Commit, the end of the process removes it; a file system that
  // cannot mark it leaves the removal to the guard and the destructor.
  win32::MarkForDeletion(created, true);
  win32::GuardSave(created, win32::Undoing::kRemoval, 0);
  replacement.armed_ = true;
  // The attributes the save has always set: normal.
  if (const ErrorCode set = SetAttributes(created, FILE_ATTRIBUTE_NORMAL);
      set != ErrorCode::kSuccess) {
    return let_go(set);
  }
  if (!missing_) {
    replacement.held_output_ = held.IsOpen() ? std::move(held) : std::move(reached_);
  }
  replacement.output_name_ = std::move(target);
  replacement.rights_ = attributes;
  output = std::move(replacement);
  return let_go(ErrorCode::kSuccess);
}

ErrorCode OutputReplacement::Commit() {
  if (!armed_) return ErrorCode::kInvalidParameter;
  const HANDLE file = AsHandle(new_file_.handle_);
  if (!::FlushFileBuffers(file)) return win32::LastError();
  const bool replaces = held_output_.IsOpen();
  FileIdentity old_identity;
  if (replaces) {
    const HANDLE old = AsHandle(held_output_.handle_);
    const std::optional<BY_HANDLE_FILE_INFORMATION> info = InformationOf(old);
    if (!info) return win32::LastError();
    old_identity = win32::IdentityFrom(*info);
    // The attributes go through the held handle, which then lets go: a
    // rename replaces neither a read-only file nor an open one.
    if ((rights_ & kProtection) != 0) {
      if (const ErrorCode cleared = SetAttributes(old, FILE_ATTRIBUTE_NORMAL);
          cleared != ErrorCode::kSuccess) {
        return cleared;
      }
    }
    IgnoreError(held_output_.Close());  // nothing was written through it
  }
  ErrorCode renamed = ErrorCode::kSuccess;
  {
    // An interruption finds the new file either marked for deletion or in
    // its place.
    const win32::InterruptionsHeldBack held_back;
    // A mark that cannot be taken back fails the rename: a file marked for
    // deletion is never renamed.
    win32::MarkForDeletion(file, false);
    renamed = RenameTo(file, output_name_, replaces);
    if (renamed != ErrorCode::kSuccess) win32::MarkForDeletion(file, true);
  }
  if (renamed != ErrorCode::kSuccess) {
    if (replaces && (rights_ & kProtection) != 0) {
      RestoreAttributes(output_name_, old_identity, rights_ & kSettable);
    }
    // A file that has come to take a missing name is not replaced.
    return renamed == win32::FromWin32(ERROR_ALREADY_EXISTS) ? ErrorCode::kSharingViolation
                                                             : renamed;
  }
  armed_ = false;
  win32::EndGuard();
  // The new name to the disk too, as a move that writes through does.
  const ErrorCode flushed = ::FlushFileBuffers(file) ? ErrorCode::kSuccess : win32::LastError();
  const ErrorCode closed = new_file_.Close();
  return flushed != ErrorCode::kSuccess ? flushed : closed;
}

void OutputReplacement::Abandon() noexcept {
  if (std::exchange(armed_, false)) {
    win32::MarkForDeletion(AsHandle(new_file_.handle_), true);
    win32::EndGuard();
  }
  new_file_.GiveWay();
  held_output_.GiveWay();
}

}  // namespace platform
