/*
 * Plans each book alone to learn the encoding it would get, merges those into one, and plans each
 * again by its position, in the encoding the caller passes.
 */
#include "exchange/joined_plans.h"

namespace braille {

TextEncoding JointEncodingOf(std::span<const JoinedBook> books) {
  std::vector<TextEncoding> alone;
  alone.reserve(books.size());
  for (const JoinedBook& book : books) {
    alone.push_back(PlanExchange(*book.layout, book.choices, book.conversion).output);
  }
  return JointEncoding(alone);
}

std::vector<ExchangePlan> PlanJoined(std::span<const JoinedBook> books, TextEncoding encoding) {
  std::vector<ExchangePlan> plans;
  plans.reserve(books.size());
  for (std::size_t i = 0; i < books.size(); ++i) {
    // With three books, i = 0 writes the mark and i = 0 and 1 are followed; a single book is first
    // and last at once.
    const BookInOutput place{
        .encoding = encoding, .writes_mark = i == 0, .followed = i + 1 < books.size()};
    plans.push_back(PlanExchange(*books[i].layout, books[i].choices, books[i].conversion, place));
  }
  return plans;
}

}  // namespace braille
