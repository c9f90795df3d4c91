// The regular files a folder holds.
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/errors.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {

// Clears `names` before anything can fail, so an error never leaves entries of an earlier call;
// what it adds are bare names without the folder.
ErrorCode RegularFilesIn(TextView folder, std::vector<Text>& names) {
  names.clear();
  const std::optional<Text> native = win32::NativeName(folder);
  if (!native) return ErrorCode::kInvalidName;
  Text pattern = *native;
  // "C:\books" becomes "C:\books\*", while "C:\" gets no second separator; an empty name stays
  // without one, since "\*" would search the drive's root.
  if (!pattern.empty() && !IsPathSeparator(pattern.back())) pattern += kPathSeparator;
  pattern += u'*';
  WIN32_FIND_DATAW entry{};
  const win32::UniqueFind search(::FindFirstFileW(win32::Wide(pattern.c_str()), &entry));
  if (!search.IsValid()) {
    const ErrorCode error = win32::LastError();
    // An empty folder lists nothing: not even "." where it is a drive's root.
    return error == win32::FromWin32(ERROR_FILE_NOT_FOUND) ? ErrorCode::kSuccess : error;
  }
  do {
    // In a do-while, `continue` still runs the condition, so the search moves on; this also drops
    // "." and "..".
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    const auto* name = reinterpret_cast<const char16_t*>(entry.cFileName);
    names.emplace_back(name);
  } while (::FindNextFileW(search.Get(), &entry));
  return ErrorCode::kSuccess;
}

}  // namespace platform
