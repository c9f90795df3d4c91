// Full-path expansion (GetFullPathNameW).
#include "platform/platform.h"
#include "platform/win32/file_names.h"
#include "platform/win32/system.h"

namespace platform {

Text FullPathName(TextView name) {
  const std::optional<Text> native = win32::NativeName(name);
  if (!native) return {};
  // Room for 260 code units first; a longer path is asked for again with
  // exactly the room the first answer named, NUL included.
  Text full(MAX_PATH, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length =
        ::GetFullPathNameW(win32::Wide(native->c_str()), static_cast<DWORD>(full.size()),
                           win32::Wide(full.data()), nullptr);
    if (length == 0) return {};
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.assign(length, u'\0');
  }
  return {};
}

}  // namespace platform
