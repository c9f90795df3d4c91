// How the exchanged book reaches its output, whichever kind it is, so that
// no run leaves a partial or mixed book: a named regular file is replaced by
// a new file once the book in it is whole; a stream is sent the book from a
// private copy once that copy is found whole and unchanged; standard output
// that is a file, and an output that the design writes in place, are written
// in place and cut back where the save fails.
#pragma once

#include "console/console.h"
#include "exchange/exchange_plan.h"
#include "platform/platform.h"
#include "stages/book_load.h"

namespace run {

// Writes the pages of `input`, loaded as `book`, in the order of `plan` to
// the output `output_name` (standard output where the name stands for it).
// Raises InOutError when that fails: the output is then as it was (a named
// regular file, replaced), holds nothing of the book (in place), or has been
// sent nothing (a stream) — but for an empty text, which the design saves as
// an empty file and reports as a failed save.
void WriteBook(const console::Console& console, platform::TextView output_name,
               platform::File& input, const LoadedBook& book, const braille::ExchangePlan& plan);

}  // namespace run
