// The conversions a book's characters are checked against, from the tables
// the argument check read: the same for the report and the exchange.
#pragma once

#include <memory>

#include "exchange/cell_conversion.h"
#include "request/book_choices.h"

namespace run {

// From the book's table into the target: the table named for the book, or
// the one for Unicode Braille, which holds only where the book is written in
// it (braille::CellCheck::UnicodeBraille).
std::shared_ptr<const braille::CellConversion> BookConversion(const BookTables& tables);

// The target's own cells: the characters of a book that is in the target's
// table already, read and written through it.
std::shared_ptr<const braille::CellConversion> TargetAlone(const BookTables& tables);

// Whether the book's table is its own, to be known from the book.
inline bool SourceUnnamed(const BookTables& tables) {
  return std::holds_alternative<OwnSource>(tables.source);
}

}  // namespace run
