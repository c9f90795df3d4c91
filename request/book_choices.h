// What the user chose for the book itself, whatever the run does with it:
// the report and the exchange read and judge a book alike.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "exchange/cell_conversion.h"
#include "platform/platform.h"
#include "report/target_format.h"

namespace run {

// The display tables a book's characters are converted between, by name as
// typed: the target, and the book's own where it is given.
struct TableNames {
  std::optional<platform::Text> source;
  platform::Text target;

  bool operator==(const TableNames&) const = default;
};

// The book's table as the user named it.
struct NamedSource {
  braille::NamedTable table;
};
// No table named for the book: it is its own, Unicode Braille where the book
// is written in it (read through this table), else unknown.
struct OwnSource {
  braille::NamedTable unicode;
};

// The display tables a book's characters are converted between, read.
struct BookTables {
  std::variant<NamedSource, OwnSource> source;
  braille::NamedTable target;
};

// The name of the table that reads Unicode Braille.
inline constexpr std::u16string_view kUnicodeTableName = u"unicode";

struct BookChoices {
  // The format the book must fit (the last, where several are given).
  std::optional<braille::TargetFormat> format;
  // The most lines a page holds: a longer page is cut after every such run
  // of lines, as an embosser with that many lines breaks it.
  std::optional<std::uint16_t> page_lines;
  // The tables the characters go between, read by the argument check.
  std::optional<BookTables> tables;
};

}  // namespace run
