// Simple upper-casing, one code unit for one (CharUpperBuffW).
#include "platform/platform.h"
#include "platform/win32/system.h"

namespace platform {

Text UpperCase(TextView text) {
  Text upper(text);
  // CharUpperBuffW changes each code unit in place, one for one.
  for (std::size_t start = 0; start < upper.size(); start += win32::kMaxPieceSize) {
    ::CharUpperBuffW(win32::Wide(&upper[start]), win32::ClampToDword(upper.size() - start));
  }
  return upper;
}

}  // namespace platform
