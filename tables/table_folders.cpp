/*
 * Builds the ordered list of folders that a table lookup walks. Folders from the environment come
 * first and the installed one last, so a user's table hides an installed table of the same name.
 */
#include "tables/table_folders.h"

#include "tables/table_library.h"

namespace tables {

std::vector<platform::Text> FoldersOfTablePath(platform::TextView value) {
  std::vector<platform::Text> folders;
  while (!value.empty()) {
    const std::size_t end = value.find(u',');
    const platform::TextView folder = value.substr(0, end);
    if (!folder.empty()) folders.emplace_back(folder);
    // Without a comma the rest goes whole: npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    value.remove_prefix(end == platform::TextView::npos ? value.size() : end + 1);
  }
  return folders;
}

platform::Text InstalledTableFolder() {
#if defined(SEITENTAUSCH_TABLES_BESIDE_PROGRAM)
  const platform::Text program = platform::ExecutablePath();
  const platform::TextView program_folder =
      platform::TextView(program).substr(0, platform::FileNameStart(program));
  return platform::Text(program_folder) + u"" SEITENTAUSCH_TABLES_BESIDE_PROGRAM;
#else
  return u"" SEITENTAUSCH_TABLE_FOLDER;
#endif
}

platform::Text PathInFolder(platform::TextView folder, platform::TextView name) {
  platform::Text path(folder);
  // An empty folder gets no separator, as that would turn the name into a path from the root.
  if (!path.empty() && !platform::IsPathSeparator(path.back())) path += platform::kPathSeparator;
  path += name;
  return path;
}

std::vector<platform::Text> TableLibrary::SystemFolders() {
  std::vector<platform::Text> folders;
  if (const auto table_path = platform::EnvironmentVariable(kTablePathVariable)) {
    folders = FoldersOfTablePath(*table_path);
  }
  folders.push_back(InstalledTableFolder());
  return folders;
}

}  // namespace tables
