#include "platform/posix/file_names.h"

#include "platform/posix/utf8.h"

namespace platform::posix {

std::optional<std::string> NativeName(TextView name) {
  if (name.find(u'\0') != TextView::npos) return std::nullopt;
  std::string bytes;
  if (!AppendUtf8(name, LoneSurrogates::kBytesOrRefuse, bytes)) return std::nullopt;
  return bytes;
}

Text TextFromNative(std::string_view bytes) {
  Text text;
  AppendDecodedUtf8(bytes, text);
  return text;
}

}  // namespace platform::posix
