/*
 * Tells whether a file name belongs to a table and cuts the table's name out of it. TableNameOf
 * tests the ending first and then passes the rest to IsTableName, so a name it returns is always
 * one that IsTableName accepts.
 */
#include "tables/table_name.h"

#include <algorithm>

namespace tables {
namespace {

constexpr bool IsNameCharacter(char16_t unit) {
  return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
         (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'_' || unit == u'-';
}

constexpr char16_t AsciiLower(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
}

bool EndsWithTableEnding(platform::TextView file_name) {
  // Without this test the subtraction below would wrap around for a name shorter than the ending.
  if (file_name.size() < kTableFileEnding.size()) return false;
  const platform::TextView ending = file_name.substr(file_name.size() - kTableFileEnding.size());
  if (!platform::kFileNamesIgnoreCase) return ending == kTableFileEnding;
  // Only the file name's side is folded, since the ending is lower case already.
  return std::equal(ending.begin(), ending.end(), kTableFileEnding.begin(),
                    [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
}

}  // namespace

bool IsTableName(platform::TextView name) {
  return !name.empty() && name[0] != u'.' && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

std::optional<platform::Text> TableNameOf(platform::TextView file_name) {
  if (!EndsWithTableEnding(file_name)) return std::nullopt;
  const platform::TextView name = file_name.substr(0, file_name.size() - kTableFileEnding.size());
  // A file named just ".dis" leaves an empty name, which is refused here.
  if (!IsTableName(name)) return std::nullopt;
  return platform::Text(name);
}

}  // namespace tables
