// What the user chose for an exchange, whichever files it takes: how the
// pages go (the blank partner, the sheets, a book exchanged already), what
// the book is read and judged by, the sheets by their Braille page numbers
// and how many copies go out.
#pragma once

#include <cstdint>
#include <optional>

#include "exchange/exchange_plan.h"
#include "report/braille_page_list.h"
#include "request/book_choices.h"

namespace run {

// The most copies one run writes.
inline constexpr std::uint16_t kMostCopies = 999;

struct ExchangeOrder {
  braille::ExchangeChoices choices;
  // The exchange writes no book that does not fit its format.
  BookChoices book;
  // The sheets that carry these Braille page numbers, found in the load's
  // pass, where the user names them instead of the sheets.
  std::optional<braille::BraillePageList> braille_pages;
  // The copies written one after another, each from a new sheet.
  std::uint16_t copies = 1;
};

}  // namespace run
