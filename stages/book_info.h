// The book report: what a transcriber checks before a book goes to the
// embosser. The input file is loaded as for the exchange, in the same one
// pass, and what the pass counted is shown; no file is written.
#pragma once

#include <optional>

#include "console/console.h"
#include "platform/platform.h"
#include "request/book_choices.h"
#include "request/exit_status.h"
#include "request/file_names.h"

namespace run {

// Shows the input file's name, loads it and shows its report, led by its
// verdict, against the format and the tables of `book_choices` where they
// are given: kSuccess, kStageFailed for a book whose exchange the verdict
// stops (exchanged already, or it does not fit its table or its format), or
// the status of a load that ended its progress line with "Fehler!". A quiet
// run shows the book's name before the verdict. Failures of the console pass
// on to the caller.
ExitStatus ShowBookInfo(console::Console& console, platform::TextView input_name,
                        const BookChoices& book_choices = {});

}  // namespace run
