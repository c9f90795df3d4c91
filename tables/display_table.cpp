#include "tables/display_table.h"

namespace tables {

DisplayTable::DisplayTable(std::span<const CellRule> rules) {
  for (const CellRule& rule : rules) {
    if (rule.reads) dots_of_.try_emplace(rule.character, rule.dots);
    if (rule.writes && !character_of_[rule.dots]) {
      character_of_[rule.dots] = rule.character;
      if (rule.character > 0x7F) writes_ascii_only_ = false;
    }
  }
}

std::optional<Dots> DisplayTable::DotsOf(char32_t character) const {
  const auto found = dots_of_.find(character);
  if (found == dots_of_.end()) return std::nullopt;
  return found->second;
}

std::optional<char32_t> DisplayTable::CharacterOf(Dots dots) const { return character_of_[dots]; }

}  // namespace tables
