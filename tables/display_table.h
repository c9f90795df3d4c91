// A Braille display table: which character stands for which cell, as the
// field's display tables (.dis files) write it, line by line
// ("display A 1").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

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
  // The line gives virtual dots too (9, a–f: marks a translator keeps apart
  // and no embosser makes): the character stands for no cell of its own. It
  // is taken by the line all the same, so that a later line for it reads
  // nothing, and the line writes nothing.
  bool virtual_dots = false;
};

class DisplayTable {
 public:
  // The table that `rules` make, in the order they stand (an included
  // table's rules in place of its include line). Where two lines give the
  // same character or the same dots, the first one counts. A line for NUL
  // (U+0000) reads it, but its dots are written as no character (NUL
  // stands for none), whatever a later line gives them.
  explicit DisplayTable(std::span<const CellRule> rules);

  // The dots that `character` stands for; nothing where the table lacks it.
  // A table that defines its letters in one case reads them in either: for
  // a character the table lacks, the other case of an ASCII letter (and in
  // the same way "`{|}~" for "@[\]^", as BRF writes them) or of a Latin-1
  // letter (U+00C0..U+00DE and U+00E0..U+00FE but × and ÷) stands in.
  std::optional<Dots> DotsOf(char32_t character) const;
  // The character the table writes for `dots`; nothing where it has none.
  std::optional<char32_t> CharacterOf(Dots dots) const { return character_of_[dots]; }
  // Every character the table writes is ASCII.
  bool WritesAsciiOnly() const { return writes_ascii_only_; }

 private:
  // What a character reads as: a cell, or none although a line takes it
  // (virtual dots).
  using Reading = std::optional<Dots>;
  // Where a character is read, and with it its other case.
  void Take(char32_t character, Reading reading);
  const Reading* Find(char32_t character) const;

  // The characters below kDenseEnd (ASCII, Latin-1 and the Braille
  // patterns), found at their place: most of every book; the rest by map.
  static constexpr char32_t kDenseEnd = 0x2900;
  struct DenseReading {
    bool taken = false;
    Reading reading;
  };
  std::vector<DenseReading> dense_;
  std::unordered_map<char32_t, Reading> sparse_;
  std::array<std::optional<char32_t>, 256> character_of_{};
  bool writes_ascii_only_ = true;
};

}  // namespace tables
