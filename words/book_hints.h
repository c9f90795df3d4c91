// The hints on a book whose exchange will likely come out wrong, though the
// run does what was asked: the report shows them among its hints, and the
// exchange after its last line.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "report/book_shape.h"

namespace run {

// The hints, in this order, where the count found the fault: no form feed
// (nothing is exchanged); the last two pages merge (no form feed ends the
// last page of an even count); pages longer than the book's full pages;
// halves of UTF-16 surrogate pairs alone, which the save writes as U+FFFD.
// Where the book's last sheet is not written (a choice of sheets), its last
// pages merge in no output: `last_sheet_written` says so.
std::vector<platform::Text> ExchangeHints(const braille::BookShape& book,
                                          bool last_sheet_written = true);

}  // namespace run
