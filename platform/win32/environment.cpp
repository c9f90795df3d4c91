// The process environment.
#include <optional>

#include "platform/platform.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {

std::optional<Text> EnvironmentVariable(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return std::nullopt;
  // The room the value needs, its NUL included, and then the value; a value
  // that grew between the two calls asks again.
  Text value;
  for (;;) {
    const DWORD room = static_cast<DWORD>(value.size());
    ::SetLastError(ERROR_SUCCESS);
    const DWORD length = ::GetEnvironmentVariableW(
        win32::Wide(native->c_str()), room == 0 ? nullptr : win32::Wide(value.data()), room);
    if (length == 0) {
      if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return Text{};
    }
    if (length < room) {
      value.resize(length);
      return value;
    }
    value.resize(length);
  }
}

}  // namespace platform
