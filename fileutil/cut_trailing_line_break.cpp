#include "fileutil/file_utils.h"

namespace {

constexpr std::int64_t kLineBreakSize = 2;

}  // namespace

bool CutTrailingLineBreak(platform::TextView name) noexcept {
  try {
    // Missing files and files of 0 or 1 byte end here, and nothing is opened.
    if (FileSizeByName(name) < kLineBreakSize) return false;

    // The open grants no sharing: a file that anyone holds open is left alone.
    platform::File file;
    if (file.Open(name, platform::File::Mode::kUpdateExclusive) != platform::kSuccess) return false;
    // The size through the handle, with 64-bit positions: no file is too
    // large to be cut. The file may have shrunk since the lookup.
    std::int64_t size = 0;
    if (file.Size(size) != platform::kSuccess || size < kLineBreakSize) return false;
    if (file.Truncate(size - kLineBreakSize) != platform::kSuccess) return false;
    // A failed close comes after the cut, which stands.
    file.Close();
    return true;
  } catch (...) {
    return false;
  }
}
