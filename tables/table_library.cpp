#include "tables/table_library.h"

#include <utility>

namespace tables {

TableLibrary::TableLibrary(std::vector<platform::Text> folders) : folders_(std::move(folders)) {}

std::vector<platform::Text> TableLibrary::SystemFolders() { return {}; }

std::vector<platform::Text> TableLibrary::Names() const { return {}; }

std::optional<DisplayTable> TableLibrary::Read(platform::TextView) const { return std::nullopt; }

}  // namespace tables
