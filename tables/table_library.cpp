/*
 * Finds a table by name in an ordered list of folders and flattens it with its includes into one
 * list of rules. Read makes a DisplayTable of what Rules returns; Rules checks the name, finds the
 * file and lets AppendRules descend through the includes. An unknown name yields nothing, while a
 * file that is found but fails throws BrokenTable. No result is kept, so each call reads the files
 * again.
 */
#include "tables/table_library.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tables/broken_table.h"
#include "tables/display_table_file.h"
#include "tables/table_file_bytes.h"
#include "tables/table_folders.h"
#include "tables/table_name.h"

namespace tables {
namespace {

// A table file is a regular file: a FIFO or a device of that name is none.
bool IsTableFile(platform::TextView path) {
  return platform::FileExists(path) && !platform::IsStreamAt(path);
}

}  // namespace

TableLibrary::TableLibrary(std::vector<platform::Text> folders) : folders_(std::move(folders)) {}

std::vector<platform::Text> TableLibrary::Names() const {
  std::vector<platform::Text> names;
  std::vector<platform::Text> files;
  for (const platform::Text& folder : folders_) {
    // A folder that cannot be listed holds no table that could be read.
    if (platform::RegularFilesIn(folder, files) != platform::ErrorCode::kSuccess) continue;
    for (const platform::Text& file : files) {
      if (auto name = TableNameOf(file)) names.push_back(std::move(*name));
    }
  }
  std::sort(names.begin(), names.end());
  // unique drops only neighbours that are equal, so the sort has to come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<DisplayTable> TableLibrary::Read(platform::TextView name) const {
  const std::optional<std::vector<CellRule>> rules = Rules(name);
  if (!rules) return std::nullopt;
  return DisplayTable(*rules);
}

std::optional<std::vector<CellRule>> TableLibrary::Rules(platform::TextView name) const {
  // Checked before a path is built, so "../x" cannot lead out of the folders.
  if (!IsTableName(name)) return std::nullopt;
  const std::optional<platform::Text> path =
      Find(platform::Text(name) + platform::Text(kTableFileEnding));
  if (!path) return std::nullopt;
  std::vector<CellRule> rules;
  AppendRules(*path, 0, rules);
  return rules;
}

std::optional<platform::Text> TableLibrary::Find(platform::TextView file_name) const {
  for (const platform::Text& folder : folders_) {
    platform::Text path = PathInFolder(folder, file_name);
    if (IsTableFile(path)) return path;
  }
  return std::nullopt;
}

void TableLibrary::AppendRules(platform::TextView path, std::size_t depth,
                               std::vector<CellRule>& rules) const {
  const std::string bytes = ReadTableFileBytes(path);
  for (const TableFileEntry& entry : ReadTableFile(bytes, path)) {
    if (const auto* rule = std::get_if<CellRule>(&entry.what)) {
      rules.push_back(*rule);
      continue;
    }
    const platform::Text& included = std::get<TableInclude>(entry.what).file;
    // This bound is also what ends a cycle of files that include each other. The named table has
    // depth 0.
    if (depth + 1 > kDeepestInclude) {
      throw BrokenTable(TableFault::kIncludesTooDeep, platform::Text(path), entry.line);
    }
    std::optional<platform::Text> found;
    // A name with a folder part is not joined to the including file's folder, nor looked for in
    // the others.
    if (platform::FileNameStart(included) != 0) {
      if (IsTableFile(included)) found = included;
    } else {
      platform::Text beside = PathInFolder(path.substr(0, platform::FileNameStart(path)), included);
      found = IsTableFile(beside) ? std::optional(std::move(beside)) : Find(included);
    }
    if (!found) throw BrokenTable(TableFault::kMissingInclude, platform::Text(path), entry.line);
    // Descending in mid-loop puts the included rules where the include line stands, which matters
    // because earlier lines win.
    AppendRules(*found, depth + 1, rules);
  }
}

}  // namespace tables
