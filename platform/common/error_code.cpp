/*
 * Streams an ErrorCode as its number, named or not.
 */
#include <ostream>

#include "platform/platform.h"

namespace platform {

std::ostream& operator<<(std::ostream& out, ErrorCode code) {
  return out << static_cast<std::uint32_t>(code);
}

}  // namespace platform
