/*
 * Collects the bytes written to it in memory, or refuses them, and leaves encoding to the
 * platform.
 */
#include "testing/kept_output.h"

namespace test_support {

std::string KeptOutput::Encode(std::uint32_t code_page, platform::TextView text) {
  return platform::EncodeForDisplay(code_page, text);
}

platform::ErrorCode KeptOutput::Write(const char* data, std::size_t size) {
  // A failing write leaves `written` unchanged.
  if (fail) return platform::ErrorCode::kDiskFull;
  written.append(data, size);
  return platform::ErrorCode::kSuccess;
}

}  // namespace test_support
