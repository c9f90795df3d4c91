#include "fileutil/file_size_by_name.h"

std::int64_t FileSizeByName(platform::TextView name) noexcept {
  try {
    // A name that cannot be expanded gives an empty path, which the lookup
    // does not find.
    const platform::Text full_path = platform::FullPathName(name);
    return platform::FileSizeAt(full_path).value_or(-1);
  } catch (...) {
    // Only the memory for the full path can fail; the lookup found nothing.
    return -1;
  }
}
