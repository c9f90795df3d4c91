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
#include <string_view>
#include <variant>

#include "book/book_layout.h"
#include "console/console.h"
#include "exchange/exchange_plan.h"
#include "exchange/sheet_selection.h"
#include "platform/platform.h"
#include "report/target_format.h"
#include "request/book_choices.h"
#include "request/exit_status.h"
#include "request/file_names.h"
#include "stages/book_load.h"

namespace run {

// Exchanges the pages of the input file into the output file, as `choices`
// says: kSuccess, or kStageFailed when a stage ended its progress line with
// "Fehler!" (kRefused for a stream input that delivered no byte, or a file
// that is no Braille text). After the save, the hints on a book that will
// likely come out wrong (ExchangeHints) follow, and the status stays
// kSuccess. Failures of the console, and a shortage of memory outside the
// load and the save, pass on to the caller.
ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const braille::ExchangeChoices& choices = {},
                         const BookChoices& book_choices = {});

// The stages of ExchangePages after the load (LoadForSave), in the order it
// calls them.

// Decides how the exchanged pages are written (PlanExchange), as `choices`
// says, between the stage's progress line and its "OK."; nothing, after
// "Fehler!" and a message, when the book lacks a sheet that is chosen or
// does not fit the format chosen, by the `findings` the load counted.
// Where `conversion` is given, the pages' characters are converted.
std::optional<braille::ExchangePlan> PlanSwap(
    console::Console& console, const braille::BookLayout& layout,
    const braille::ExchangeChoices& choices = {},
    const std::optional<braille::TargetFormat>& format = std::nullopt,
    const std::optional<braille::FormatFindings>& findings = std::nullopt,
    const std::optional<braille::PlannedConversion>& conversion = std::nullopt);
// Writes the pages of the input to the output file in exchanged order (to
// standard output where the output's name stands for it); false, after
// "Fehler!" and a message, when that fails. The "OK." follows the saved
// book: a console that fails then passes on to the caller, as the console's
// failures do, and the book stays saved.
bool SaveOutput(console::Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const braille::ExchangePlan& plan);

}  // namespace run
