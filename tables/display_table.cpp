#include "tables/display_table.h"

namespace tables {
namespace {

// The other case of a letter, where the table lacks it: ASCII letters and
// the BRF pairs "@[\]^" and "`{|}~" differ by bit 5, as do the Latin-1
// letters but × and ÷ (and ß, ÿ, which have no partner there).
std::optional<char32_t> OtherCase(char32_t character) {
  const bool ascii =
      (character >= 0x40 && character <= 0x5E) || (character >= 0x60 && character <= 0x7E);
  const bool latin1 =
      ((character >= 0xC0 && character <= 0xDE) || (character >= 0xE0 && character <= 0xFE)) &&
      character != 0xD7 && character != 0xF7;
  if (!ascii && !latin1) return std::nullopt;
  return character ^ 0x20;
}

}  // namespace

DisplayTable::DisplayTable(std::span<const CellRule> rules) : dense_(kDenseEnd) {
  std::array<bool, 256> cell_taken{};
  for (const CellRule& rule : rules) {
    const Reading reading = rule.virtual_dots ? Reading() : Reading(rule.dots);
    if (rule.reads) Take(rule.character, reading);
    if (!rule.writes || rule.virtual_dots || cell_taken[rule.dots]) continue;
    cell_taken[rule.dots] = true;
    // NUL is the field's "no character": its cell is written as none.
    if (rule.character == 0) continue;
    character_of_[rule.dots] = rule.character;
    if (rule.character > 0x7F) writes_ascii_only_ = false;
  }
  // A letter the table gives in one case only reads the same in the other.
  for (const CellRule& rule : rules) {
    if (!rule.reads) continue;
    const std::optional<char32_t> other = OtherCase(rule.character);
    if (other && !Find(*other)) Take(*other, *Find(rule.character));
  }
}

void DisplayTable::Take(char32_t character, Reading reading) {
  if (character < kDenseEnd) {
    DenseReading& place = dense_[character];
    if (!place.taken) place = {true, reading};
  } else {
    sparse_.try_emplace(character, reading);
  }
}

const DisplayTable::Reading* DisplayTable::Find(char32_t character) const {
  if (character < kDenseEnd) {
    const DenseReading& place = dense_[character];
    return place.taken ? &place.reading : nullptr;
  }
  const auto found = sparse_.find(character);
  return found == sparse_.end() ? nullptr : &found->second;
}

std::optional<Dots> DisplayTable::DotsOf(char32_t character) const {
  const Reading* reading = Find(character);
  return reading ? *reading : std::nullopt;
}

}  // namespace tables
