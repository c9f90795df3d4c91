// The conversion of a book's characters from its display table into
// another: each character to its dots through the source table, and the dots
// back to a character through the target table. Spaces, line ends, form
// feeds and the end-of-file mark are no cells and stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "tables/display_table.h"

namespace braille {

// A display table with the name it was asked for by.
struct NamedTable {
  platform::Text name;
  tables::DisplayTable table;
};

// What a character of the book becomes.
struct ConvertedCharacter {
  char32_t character = 0;
  // The ANSI code page holds the character.
  bool fits_ansi_code_page = true;
};

class CellConversion {
 public:
  // From `source` into `target`; `ansi_code_page` is the code page the book
  // is read and written in where it has no mark.
  CellConversion(NamedTable source, NamedTable target, std::uint32_t ansi_code_page);

  // The character that `character` becomes; nothing where the source lacks
  // it or the target has no character for its dots.
  std::optional<ConvertedCharacter> Convert(char32_t character) const;
  // The table that lacks `character`, which Convert does not convert.
  const platform::Text& TableLacking(char32_t character) const;

  // The conversion byte for byte, where the code page gives every byte back
  // as itself: what each byte of a text in it becomes, where that is one
  // byte of the code page.
  struct ConvertedByte {
    char32_t read = 0;  // the character the byte stands for
    char byte = 0;
    bool converts = false;  // the byte converts into one byte of the code page
  };
  using ByteTable = std::array<ConvertedByte, 256>;
  const std::optional<ByteTable>& Bytes() const { return bytes_; }
  // The same as a map of bytes alone, for the save: a byte that does not
  // convert stays (the load found none).
  const std::array<char, 256>& ByteMap() const { return byte_map_; }
  // The same for two bytes at once: the entry of the two bytes as they stand
  // in memory, read as one 16-bit value, is the two converted bytes, written
  // back the same way. Empty where there is no table of bytes.
  const std::vector<std::uint16_t>& PairMap() const { return pair_map_; }
  // Every printable ASCII byte (20 to 7E) converts: a text of those, line
  // ends, form feeds and the end-of-file mark converts throughout, which a
  // scan without a table can tell.
  bool PrintableAsciiConverts() const { return printable_ascii_converts_; }

  const NamedTable& source() const { return source_; }
  const NamedTable& target() const { return target_; }

 private:
  NamedTable source_;
  NamedTable target_;
  // Whether the code page holds the target's character for each dots.
  std::array<bool, 256> fits_ansi_code_page_{};
  std::optional<ByteTable> bytes_;
  std::array<char, 256> byte_map_{};
  std::vector<std::uint16_t> pair_map_;
  bool printable_ascii_converts_ = false;
};

// Whether `character` is no cell and stays as it is: a space, a line end, a
// form feed or the end-of-file mark.
constexpr bool StaysAsItIs(char32_t character) {
  return character == U' ' || character == U'\r' || character == U'\n' || character == U'\f' ||
         character == U'\x1A';
}

}  // namespace braille
