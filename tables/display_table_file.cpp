/*
 * Decodes the whole file first, then cuts it into lines and hands each to ReadTableLine, keeping
 * those that carry a rule or an include. The first fault throws, so no partial list is returned.
 */
#include "tables/display_table_file.h"

#include <string>

#include "codec/utf8.h"
#include "tables/broken_table.h"

namespace tables {

std::vector<TableFileEntry> ReadTableFile(std::string_view bytes, platform::TextView file) {
  std::u16string text;
  const codec::Utf8Decoded decoded = codec::DecodeUtf8(bytes, text);
  // A byte-order mark is no part of the format: the field's tables start
  // with their first line.
  if (!decoded.valid || decoded.size != bytes.size() || text.starts_with(u'\uFEFF')) {
    // No line number is given, as the whole file is at fault.
    throw BrokenTable(TableFault::kNotUtf8, platform::Text(file));
  }
  std::vector<TableFileEntry> entries;
  std::u16string_view rest = text;
  for (std::size_t number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find(u'\n');
    std::u16string_view line = rest.substr(0, end);
    // A last line without LF takes all that is left. A final LF leaves nothing, so it opens no
    // further line.
    rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + 1);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    const TableLine said = ReadTableLine(line);
    if (std::holds_alternative<BadLine>(said)) {
      throw BrokenTable(TableFault::kBadLine, platform::Text(file), number);
    }
    // Skipped lines still count, so `number` stays the line in the file.
    if (std::holds_alternative<SilentLine>(said)) continue;
    TableFileEntry& entry = entries.emplace_back();
    entry.line = number;
    if (const auto* rule = std::get_if<CellRule>(&said)) {
      entry.what = *rule;
    } else {
      entry.what = std::get<TableInclude>(said);
    }
  }
  return entries;
}

}  // namespace tables
