// The process environment.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/posix/file_names.h"

namespace platform {

std::optional<Text> EnvironmentVariable(TextView name) {
  const std::optional<std::string> native = posix::NativeName(name);
  // A name without a native form counts as unset. A variable that is set but empty still yields a
  // value, unlike a missing one.
  if (!native) return std::nullopt;
  const char* value = std::getenv(native->c_str());
  if (value == nullptr) return std::nullopt;
  return posix::TextFromNative(value);
}

}  // namespace platform
