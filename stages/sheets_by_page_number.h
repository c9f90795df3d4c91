// The sheets that the Braille page numbers a user asks for choose in the
// books of one output: each book's numbers as its load's pass found them
// (PageNumberSelection), or the refusal where a number is not there.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "exchange/sheet_selection.h"
#include "platform/platform.h"
#include "report/braille_page_list.h"
#include "report/page_number_selection.h"

namespace run {

// The sheets of one book that the output gets; nothing where none is chosen.
using BookSheets = std::optional<braille::SheetSelection>;

// Why the numbers choose no sheets: the line after "Fehler!".
struct PageNumberRefusal {
  platform::Text why;
};

// The sheets of each book, in the order of the books, that carry a number
// of `wanted`, where every number of it (each of a range, in the order
// written) stands in a book whose numbers were claimed; else the refusal,
// for the first number missing, or for books of which none has its numbers
// claimed.
std::variant<std::vector<BookSheets>, PageNumberRefusal> SheetsByPageNumber(
    const braille::BraillePageList& wanted,
    std::span<const std::optional<braille::PageNumbersFound>> books);

}  // namespace run
