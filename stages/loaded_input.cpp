/*
 * Sets up the counters an order asks for and loads a book with them watching, so that one pass
 * serves both the load and the exchange stage's later checks.
 */
#include "stages/loaded_input.h"

#include <utility>
#include <variant>

#include "stages/book_tables.h"

namespace run {

BookCounts::BookCounts(const ExchangeOrder& order) {
  // Just one of the two counters watches the text; ExchangeBooks tells which by whether
  // format_count is set.
  if (order.book.format) {
    watchers.Add(format_count.emplace(order.book.format, braille::BraillePageNumbers::kSkipped));
  } else {
    watchers.Add(shape_count);
  }
  if (!order.choices.exchange_again) watchers.Add(exchanged_check.emplace());
  // A book that cannot be converted is refused before the save.
  if (order.book.tables) {
    // Set before cell_check, which is made from the conversion it points to.
    cells = BookConversion(*order.book.tables);
    watchers.Add(cell_check.emplace(*cells));
  }
  if (order.braille_pages) watchers.Add(page_numbers.emplace(*order.braille_pages));
}

std::optional<ExitStatus> LoadInput(console::Console& console, const ExchangeOrder& order,
                                    const braille::CodePage& ansi_code_page, LoadedInput& loaded) {
  // Must exist before the load, whose watcher pointer leads into it.
  loaded.counts = std::make_unique<BookCounts>(order);
  LoadOutcome<braille::FingerprintedLayout> outcome =
      LoadForSave(console, loaded.name, loaded.input,
                  {.ansi_code_page = ansi_code_page, .watcher = &loaded.counts->watchers},
                  order.book.page_lines);
  // A failed load returns here without touching loaded.book.
  if (auto* const status = std::get_if<ExitStatus>(&outcome)) return *status;
  loaded.book = std::get<LoadedBook>(std::move(outcome));
  return std::nullopt;
}

}  // namespace run
