// A Braille display table: which character stands for which cell, as the
// field's display tables (.dis files) write it, line by line
// ("display A 1").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

namespace tables {

// The dots of one cell: bit 0 is dot 1, ..., bit 7 is dot 8; 0 is the blank
// cell.
using Dots = std::uint8_t;

// Dots 7 and 8, which a 6-dot table has no character for.
inline constexpr Dots kLowerDots = 0xC0;

// One line of a table: `character` stands for `dots`, in the directions the
// line allows (a line may serve only one of them).
struct CellRule {
  char32_t character = 0;
  Dots dots = 0;
  bool reads = true;   // the character is read as these dots
  bool writes = true;  // these dots are written as the character
};

class DisplayTable {
 public:
  // The table that `rules` make, in the order they stand (an included
  // table's rules in place of its include line).
  explicit DisplayTable(std::span<const CellRule> rules);

  // The dots that `character` stands for; nothing where the table lacks it.
  // A table that defines its letters in one case reads them in either.
  std::optional<Dots> DotsOf(char32_t character) const;
  // The character the table writes for `dots`; nothing where it has none.
  std::optional<char32_t> CharacterOf(Dots dots) const;
  // Every character the table writes is ASCII.
  bool WritesAsciiOnly() const { return writes_ascii_only_; }

 private:
  std::unordered_map<char32_t, Dots> dots_of_;
  std::array<std::optional<char32_t>, 256> character_of_{};
  bool writes_ascii_only_ = true;
};

}  // namespace tables
