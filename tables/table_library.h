// The display tables of this system, found by name in the table folders.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"
#include "tables/display_table.h"

namespace tables {

class TableLibrary {
 public:
  // The tables in `folders`, looked for in that order.
  explicit TableLibrary(std::vector<platform::Text> folders);

  // The folders of this system, in the order they are looked in.
  static std::vector<platform::Text> SystemFolders();

  // The name of every table (its file name without ".dis"), sorted, each
  // once.
  std::vector<platform::Text> Names() const;

  // The table `name` with its includes; nothing where no folder holds it.
  std::optional<DisplayTable> Read(platform::TextView name) const;

 private:
  std::vector<platform::Text> folders_;
};

}  // namespace tables
