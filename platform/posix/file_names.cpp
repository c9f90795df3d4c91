/*
 * Converts names through the UTF-8 codec; only the way out can refuse a name.
 */
#include "platform/posix/file_names.h"

#include "codec/utf8.h"

namespace platform::posix {

std::optional<std::string> NativeName(TextView name) {
  // System calls stop at the first NUL and would reach a shorter name.
  if (name.find(u'\0') != TextView::npos) return std::nullopt;
  std::string bytes;
  if (!codec::AppendUtf8(name, codec::LoneSurrogates::kBytesOrRefuse, bytes)) return std::nullopt;
  return bytes;
}

Text TextFromNative(std::string_view bytes) {
  Text text;
  codec::DecodeUtf8KeepingBytes(bytes, text);
  return text;
}

}  // namespace platform::posix
