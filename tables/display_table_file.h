// The lines of one display table file, read from its bytes: UTF-8, lines
// ended by LF or CR LF (tables/table_line.h says what a line may say).
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"
#include "tables/display_table.h"
#include "tables/table_line.h"

namespace tables {

// A line of a table file that says something, and where it stands.
struct TableFileEntry {
  std::size_t line = 0;  // counted from 1
  std::variant<CellRule, TableInclude> what;
};

// The cell rules and includes of the file `file`, whose bytes are `bytes`,
// in the order they stand. Throws BrokenTable (kNotUtf8; kBadLine with the
// number of the first line the format does not allow), naming `file`.
std::vector<TableFileEntry> ReadTableFile(std::string_view bytes, platform::TextView file);

}  // namespace tables
