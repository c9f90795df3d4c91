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
#include "request/exit_status.h"
#include "request/file_names.h"

namespace run {

// Exchanges the pages of the input file into the output file, as `choices`
// says: kSuccess, or kStageFailed when a stage ended its progress line with
// "Fehler!" (kRefused for a stream input that delivered no byte). Failures
// of the console, and a shortage of memory outside the load and the save,
// pass on to the caller.
ExitStatus ExchangePages(console::Console& console, const FileNames& names,
                         const braille::ExchangeChoices& choices = {},
                         const std::optional<braille::TargetFormat>& format = std::nullopt);

// The stages of ExchangePages, in the order it calls them.

struct LoadedBook {
  braille::BookLayout layout;
  platform::FileStamp stamp;  // the input as the load found it
};

// What the load gives: the book, or the status the run ends with after the
// load's "Fehler!".
using LoadOutcome = std::variant<LoadedBook, ExitStatus>;

// Writes the two file names and an empty line.
void ShowFileNames(console::Console& console, const FileNames& names);

// Opens the input file into `input` (standard input where its name stands
// for it) and learns its layout as `options` say (a regular file is read in
// blocks no larger than itself); the file stays open for the save.
// A stream input (a pipe, a FIFO, a device) can be read only once: where the
// fingerprint is taken, for the save, the load copies it as it reads into an
// unnamed temporary file, which `input` then holds; else it reads it without
// a copy. After "Fehler!" and a message: kRefused for a stream that
// delivered no byte ("ist leer", as the argument check says of an empty
// file), kStageFailed when the file cannot be opened or loaded.
LoadOutcome LoadInput(console::Console& console, platform::TextView input_name,
                      platform::File& input, const braille::LoadOptions& options);
// Decides how the exchanged pages are written (PlanExchange), as `choices`
// says, between the stage's progress line and its "OK."; nothing, after
// "Fehler!" and a message, when the book lacks a sheet that is chosen or
// does not fit the format chosen, by the `findings` the load counted.
std::optional<braille::ExchangePlan> PlanSwap(
    console::Console& console, const braille::BookLayout& layout,
    const braille::ExchangeChoices& choices = {},
    const std::optional<braille::TargetFormat>& format = std::nullopt,
    const std::optional<braille::FormatFindings>& findings = std::nullopt);
// Writes the pages of the input to the output file in exchanged order (to
// standard output where the output's name stands for it); false, after
// "Fehler!" and a message, when that fails. The "OK." follows the saved
// book: a console that fails then passes on to the caller, as the console's
// failures do, and the book stays saved.
bool SaveOutput(console::Console& console, platform::TextView output_name, platform::File& input,
                const LoadedBook& book, const braille::ExchangePlan& plan);

}  // namespace run
