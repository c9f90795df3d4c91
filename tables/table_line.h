// One line of a display table file, in the field's format:
//
//   [nofor|noback] display CHARACTER DOTS [anything]
//   include FILE [anything]
//   # a comment, or a blank line
//
// Words are parted by blanks and tabs. CHARACTER is one character, written
// as it is or as an escape: \\ \e \f \n \r \s \t \v, \xhhhh, \yhhhhh and
// \zhhhhhhhh (also with a capital X, Y, Z). DOTS are the dots 1 to 8 in any
// order, each once, or 0 for the blank cell; the virtual dots 9 and a to f
// may stand among them. nofor keeps the line from writing its dots as the
// character (forward translation writes dots), noback keeps it from reading
// the character as its dots; a line takes one of them at most.
#pragma once

#include <string_view>
#include <variant>

#include "platform/platform.h"
#include "tables/display_table.h"

namespace tables {

// A line that says nothing: blank, or a comment.
struct SilentLine {};
// A line the format does not allow.
struct BadLine {};
// An include line: the table file whose lines stand in its place, as the
// line names it.
struct TableInclude {
  platform::Text file;
};

using TableLine = std::variant<SilentLine, BadLine, CellRule, TableInclude>;

// What `line` (its line end taken off) says.
TableLine ReadTableLine(std::u16string_view line);

}  // namespace tables
