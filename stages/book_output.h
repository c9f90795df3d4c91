// How the exchanged book reaches its output, whichever kind it is, so that
// no run leaves a partial or mixed book: a named regular file is replaced by
// a new file once the book in it is whole; a stream is sent the book from a
// private copy once that copy is found whole and unchanged; standard output
// that is a file, and an output that the design writes in place, are written
// in place and cut back where the save fails.
#pragma once

#include <span>

#include "console/console.h"
#include "exchange/exchange_plan.h"
#include "platform/platform.h"
#include "stages/book_load.h"
#include "words/failure_reason.h"

namespace run {

// One book of the output, or one copy of it: its open input, what the load
// found, and how its pages go.
struct BookPart {
  platform::File* input = nullptr;
  const LoadedBook* book = nullptr;
  braille::ExchangePlan plan;
};

// Writes the pages of each part's input, loaded as its book, in the order of
// its plan, one part after the other, to the output `output_name` (standard
// output where the name stands for it); each part is found as its load found
// it. Raises InOutError when that fails: the output is then as it was (a
// named regular file, replaced), holds nothing of the book (in place), or
// has been sent nothing (a stream). An empty text is no book: it fails the
// save, and a file written in place is left empty, as the save has always
// left it. The output is never one of the inputs. `scene` learns what the
// save found of the output, for the reason a failure gives.
void WriteBook(const console::Console& console, platform::TextView output_name,
               std::span<const BookPart> parts, FailureScene& scene);

}  // namespace run
