/*
 * Reads a table file in chunks until a read yields no bytes, and turns a failed open or read into
 * a BrokenTable with the path, so that callers meet one exception type.
 */
#include "tables/table_file_bytes.h"

#include <array>
#include <cstddef>

#include "tables/broken_table.h"

namespace tables {

std::string ReadTableFileBytes(platform::TextView path) {
  const auto unreadable = [&](platform::ErrorCode error) {
    return BrokenTable(TableFault::kUnreadable, platform::Text(path), 0, error);
  };
  platform::File file;
  if (const platform::ErrorCode error = file.Open(path); error != platform::ErrorCode::kSuccess) {
    throw unreadable(error);
  }
  std::string bytes;
  std::array<char, 16384> buffer;
  for (;;) {
    std::size_t done = 0;
    const platform::ErrorCode error = file.Read(buffer.data(), buffer.size(), done);
    if (error != platform::ErrorCode::kSuccess) throw unreadable(error);
    if (done == 0) return bytes;
    // Checked before the append, so the string never outgrows the limit; a file of exactly that
    // size passes.
    if (bytes.size() + done > static_cast<std::size_t>(kLargestTableFile)) {
      throw BrokenTable(TableFault::kTooLarge, platform::Text(path));
    }
    bytes.append(buffer.data(), done);
  }
}

}  // namespace tables
