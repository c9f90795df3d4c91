#include "platform/win32/file_names.h"

namespace platform::win32 {

std::optional<Text> NativeName(TextView name) {
  if (name.find(u'\0') != TextView::npos) return std::nullopt;
  return Text(name);
}

Text TextFromNative(const wchar_t* name, std::size_t length) {
  return Text(reinterpret_cast<const char16_t*>(name), length);
}

Text FinalPathOf(HANDLE handle) {
  Text path(MAX_PATH, u'\0');
  // The answer is the length without the NUL where the path fits, else the
  // room it needs, NUL included; the path may grow between the two calls.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(handle, Wide(path.data()), static_cast<DWORD>(path.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.assign(length, u'\0');
  }
  return {};
}

}  // namespace platform::win32
