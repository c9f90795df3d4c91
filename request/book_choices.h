// What the user chose for the book itself, whatever the run does with it:
// the report and the exchange read and judge a book alike.
#pragma once

#include <cstdint>
#include <optional>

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

struct BookChoices {
  // The format the book must fit (the last, where several are given).
  std::optional<braille::TargetFormat> format;
  // The most lines a page holds: a longer page is cut after every such run
  // of lines, as an embosser with that many lines breaks it.
  std::optional<std::uint16_t> page_lines;
  // The tables the characters go between (the last, where several are
  // given).
  std::optional<TableNames> tables;
};

}  // namespace run
