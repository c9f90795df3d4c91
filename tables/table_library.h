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

  // The folders of this system, in the order they are looked in: those that
  // LOUIS_TABLEPATH names, then the folder of this build's tables
  // (tables/table_folders.h). The run asks once and hands them on.
  static std::vector<platform::Text> SystemFolders();

  // The name of every table (its file name without ".dis"), sorted, each
  // once: the regular files of the folders whose names are table names
  // (tables/table_name.h).
  std::vector<platform::Text> Names() const;

  // The table `name` with its includes; nothing where no folder holds it,
  // and for a name that is never looked up ("../x", "a/b", ".hidden"): the
  // first folder that has it counts. An include is looked for in the folder
  // of the file that includes it, then in the folders; one that names a
  // folder too ("sub/x.dis") is taken as the path it is. Throws BrokenTable
  // (tables/broken_table.h) where the table's file or one it includes
  // cannot be read, is no display table, or includes too deep.
  std::optional<DisplayTable> Read(platform::TextView name) const;
  // The lines of the table `name` that Read makes it of, includes in place,
  // in their order; nothing and failures as for Read.
  std::optional<std::vector<CellRule>> Rules(platform::TextView name) const;

 private:
  // The table file `file_name` in the first folder that has it.
  std::optional<platform::Text> Find(platform::TextView file_name) const;
  // Appends the rules of the file `path` and its includes, `depth` includes
  // deep.
  void AppendRules(platform::TextView path, std::size_t depth, std::vector<CellRule>& rules) const;

  std::vector<platform::Text> folders_;
};

}  // namespace tables
