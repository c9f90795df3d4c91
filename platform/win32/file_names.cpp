#include "platform/win32/file_names.h"

namespace platform::win32 {

std::optional<Text> NativeName(TextView name) {
  if (name.find(u'\0') != TextView::npos) return std::nullopt;
  return Text(name);
}

Text TextFromNative(const wchar_t* name, std::size_t length) {
  return Text(reinterpret_cast<const char16_t*>(name), length);
}

}  // namespace platform::win32
