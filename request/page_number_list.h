// The list of Braille page numbers a user writes on the command line, each
// as the report writes it: "37", "p3", "t1", ranges of one kind "12-15",
// "p1-p4", separated by commas.
#pragma once

#include <optional>
#include <string_view>

#include "report/braille_page_list.h"

namespace run {

// The ranges of the list, in the order written; nothing where it is not such
// a list: empty, an empty item, a number 0 or of more digits than a page
// number has, a range that runs backwards or joins two kinds, or any other
// character.
std::optional<braille::BraillePageList> ParsePageNumberList(std::u16string_view list);

}  // namespace run
