// The plans of several books, or copies of one, written one after another
// into one output as one book: each from a new sheet, so that a book of an
// odd page count gets the blank partner of its last page unless it ends the
// output, its last page ended by a form feed; one encoding for all; the
// byte-order mark once, at the start; the end-of-file mark only after the
// last.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "book/book_layout.h"
#include "exchange/exchange_plan.h"

namespace braille {

// One book, or one copy, of the output, in its place: what the load learnt
// of it and how its own pages are to go (the sheets of it that are written,
// at least one; the blank partner as asked, for the last).
struct JoinedBook {
  const BookLayout* layout = nullptr;
  ExchangeChoices choices;
  std::optional<PlannedConversion> conversion;
};

// The one encoding of an output that holds these books, whichever of their
// sheets are written: each book's own, as it is planned alone, decides, so
// that a sheet comes out the same whichever others go with it.
TextEncoding JointEncodingOf(std::span<const JoinedBook> books);

// The plan of each book, in their order, in the output's `encoding`.
std::vector<ExchangePlan> PlanJoined(std::span<const JoinedBook> books, TextEncoding encoding);

}  // namespace braille
