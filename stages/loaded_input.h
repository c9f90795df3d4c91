// A book of an exchange as its load leaves it: the input held open, what
// the load found, and what the load's pass counted beside it for the
// exchange stage and for the hints after the save.
#pragma once

#include <memory>
#include <optional>

#include "book/code_page.h"
#include "book/text_watchers.h"
#include "console/console.h"
#include "exchange/cell_check.h"
#include "exchange/cell_conversion.h"
#include "platform/platform.h"
#include "report/book_report.h"
#include "report/book_shape_count.h"
#include "report/exchanged_book_check.h"
#include "report/page_number_selection.h"
#include "request/exchange_order.h"
#include "request/exit_status.h"
#include "stages/book_load.h"

namespace run {

// What the load's pass counts beside the load, as `order` asks. It stays
// where it is made: the load holds the watchers' addresses.
struct BookCounts {
  explicit BookCounts(const ExchangeOrder& order);
  BookCounts(const BookCounts&) = delete;
  BookCounts& operator=(const BookCounts&) = delete;

  braille::TextWatchers watchers;
  // The report's count, where a format is chosen, which the guard needs;
  // else the count of the book's shape alone.
  std::optional<braille::BookReportScanner> format_count;
  braille::BookShapeCount shape_count;
  // The Braille page numbers, unless the book is to be exchanged whatever
  // they show.
  std::optional<braille::ExchangedBookCheck> exchanged_check;
  // Where the characters go into another table: the conversion and the
  // check of each character against it.
  std::shared_ptr<const braille::CellConversion> cells;
  std::optional<braille::CellCheck> cell_check;
  // The sheets that carry the Braille page numbers asked for, where they are.
  std::optional<braille::PageNumberSelection> page_numbers;
};

// A book of the run as its load left it.
struct LoadedInput {
  platform::TextView name;
  platform::File input;
  std::unique_ptr<BookCounts> counts;
  std::optional<LoadedBook> book;  // once the load succeeded
};

// Loads the book `loaded.name` for the save, as `order` asks, a text
// without a mark in `ansi_code_page`; the status the run ends with where
// the load fails.
std::optional<ExitStatus> LoadInput(console::Console& console, const ExchangeOrder& order,
                                    const braille::CodePage& ansi_code_page, LoadedInput& loaded);

}  // namespace run
