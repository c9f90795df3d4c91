// How the tests' failure messages show the program's codes: an error code
// and a failure reason by their numbers. The program itself never prints
// them; GoogleTest finds these beside the types.
#pragma once

#include <cstdint>
#include <ostream>

#include "errors/exception.h"
#include "platform/platform.h"

namespace platform {

inline std::ostream& operator<<(std::ostream& out, ErrorCode code) {
  return out << "error code " << static_cast<std::uint32_t>(code);
}

}  // namespace platform

namespace errors {

inline std::ostream& operator<<(std::ostream& out, FailureReason reason) {
  return out << "failure reason " << static_cast<int>(reason);
}

}  // namespace errors
