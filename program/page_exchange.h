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

#include <optional>

#include "braille/book_layout.h"
#include "braille/exchange_plan.h"
#include "platform/platform.h"

// Exchanges the pages of InDatei into OutDatei. A stage that fails ends its
// progress line with "Fehler!" and sets the exit code. Failures of the
// console, and a shortage of memory outside the load and the save (as
// EOutOfMemory), pass on to the caller.
void RunExchange();

// The stages of RunExchange, in the order it calls them.

struct LoadedBook {
  BookLayout layout;
  platform::FileStamp stamp;  // the input as the load found it
};

// Writes the two file names and an empty line.
void ShowDateien();
// Opens InDatei into `input`, which stays open, and learns its layout;
// nothing, after "Fehler!" and a message, when the file cannot be loaded.
std::optional<LoadedBook> LoadInDatei(platform::File& input);
// Decides how the exchanged pages are written.
ExchangePlan SwapPages(const BookLayout& layout);
// Writes the pages of the input to OutDatei in exchanged order; "Fehler!"
// and a message when that fails.
void SaveOutDatei(platform::File& input, const LoadedBook& book, const ExchangePlan& plan);
