// Shell links: POSIX desktops have no "Send To" folder and no shortcuts of
// the Windows shell (a file manager's own custom actions take their place).
#include "platform/platform.h"

namespace platform {

Text SendToFolder() { return {}; }

ErrorCode CreateShortcut(TextView, TextView, TextView, TextView) {
  return ErrorCode::kInvalidParameter;
}

}  // namespace platform
