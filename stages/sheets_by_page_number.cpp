/*
 * Goes over the books twice: first to join the numbers of all claimed books into one set and check
 * `wanted` against it, then to turn each book's sheets into a selection. Both refusals come before
 * the second pass, so the caller gets either an entry for every book or a reason.
 */
#include "stages/sheets_by_page_number.h"

#include <utility>

#include "console/format.h"
#include "report/page_number_set.h"
#include "request/option_table.h"
#include "words/page_number_texts.h"

namespace run {

std::variant<std::vector<BookSheets>, PageNumberRefusal> SheetsByPageNumber(
    const braille::BraillePageList& wanted,
    std::span<const std::optional<braille::PageNumbersFound>> books) {
  braille::PageNumberSet found;
  bool claimed = false;
  for (const std::optional<braille::PageNumbersFound>& book : books) {
    if (!book) continue;
    claimed = true;
    // Joined over the books, so a range may begin in one book and end in another.
    for (const braille::BraillePageRange& numbers : book->numbers) found.Add(numbers);
  }
  if (!claimed) {
    return PageNumberRefusal{console::Format(
        u"In diesem Buch sind keine Brailleseitenzahlen erkannt: %s wählt Blätter nach ihrer "
        u"Stelle.",
        {OptionName(Option::kSheets)})};
  }
  for (const braille::BraillePageRange& range : wanted) {
    if (const auto missing = found.FirstMissing(range)) {
      return PageNumberRefusal{
          console::Format(u"Die Brailleseite \"%s\" gibt es in diesem Buch nicht!",
                          {NumberText({range.kind, *missing})})};
    }
  }
  std::vector<BookSheets> each;
  for (const std::optional<braille::PageNumbersFound>& book : books) {
    // The empty entry keeps the result in step with `books`, index for index.
    if (!book || book->sheets.empty()) {
      each.emplace_back();
      continue;
    }
    std::vector<braille::SheetRange> ranges;
    for (const braille::SheetRun& run : book->sheets) ranges.push_back({run.first, run.last});
    each.emplace_back(braille::SheetSelection(std::move(ranges)));
  }
  return each;
}

}  // namespace run
