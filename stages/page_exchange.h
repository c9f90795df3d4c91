// The page exchange, the program's one job: it loads the input file, puts
// its pages in exchanged order (page 2, page 1, page 4, page 3, ...; an odd
// last page stays last) and saves them to the output file, reporting each
// stage on the console.
//
// The book is never held whole: the load reads the file once and learns its
// layout, and the save reads it a second time and writes the pages in their
// new order as it goes. The input stays open from the load to the end of the
// save, and the save fails rather than write a book that changed in between.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "book/book_layout.h"
#include "console/console.h"
#include "exchange/exchange_plan.h"
#include "exchange/sheet_selection.h"
#include "platform/platform.h"
#include "report/target_format.h"
#include "request/exchange_order.h"
#include "request/exit_status.h"
#include "request/file_names.h"
#include "stages/book_load.h"
#include "stages/book_output.h"

namespace run {

// Exchanges the pages of the input file into the output file, as `order`
// says: kSuccess, or kStageFailed when a stage ended its progress line with
// "Fehler!" (kRefused for a stream input that delivered no byte, or a file
// that is no Braille text). After the save, the hints on a book that will
// likely come out wrong (ExchangeHints) follow, and the status stays
// kSuccess. Failures of the console, and a shortage of memory outside the
// load and the save, pass on to the caller.
ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const ExchangeOrder& order = {});

// The same for several books, in the order given, into the one output as
// one book, each from a new sheet: the output's name, then each book's
// name and load; one exchange and one save for all. A book that fails its
// load or the exchange stage ends the run before the output is touched.
ExitStatus ExchangeJoined(console::Console& console, std::span<const platform::Text> inputs,
                          platform::TextView output, const ExchangeOrder& order);

// Writes the parts, each a book or a copy of one, to the output file in
// exchanged order (to standard output where the output's name stands for
// it); false, after "Fehler!" and a message, when that fails. The "OK."
// follows the saved book: a console that fails then passes on to the
// caller, as the console's failures do, and the book stays saved.
bool SaveOutput(console::Console& console, platform::TextView output_name,
                std::span<const BookPart> parts);

}  // namespace run
