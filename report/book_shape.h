// What the exchange tells after its last line of a book whose exchange will
// likely come out wrong, as the report counts it: whether a form feed parts
// the pages at all, whether the last page ends without one, the pages longer
// than the full pages, and halves of UTF-16 surrogate pairs alone.
#pragma once

#include <cstdint>
#include <optional>

#include "report/page_lengths.h"

namespace braille {

// The halves of UTF-16 surrogate pairs that stand without their other half:
// no character, which the save writes as U+FFFD. The first one's place
// (counted from 1).
struct UnpairedSurrogates {
  std::uint64_t first_page = 0;
  std::uint64_t first_line = 0;  // within its page
  std::uint64_t count = 0;

  bool operator==(const UnpairedSurrogates&) const = default;
};

// The exchange puts the last page of an even count before the one before it:
// where no form feed ends the last page, nothing parts them, and where the
// exchange writes the last sheet, the two are one page.
constexpr bool LastPagesMeet(std::uint64_t pages, bool last_page_unended) {
  return pages >= 2 && pages % 2 == 0 && last_page_unended;
}

struct BookShape {
  std::uint64_t pages = 0;  // of the exchange
  bool holds_form_feed = false;
  // The last page is the rest after the last form feed: no form feed ends it.
  bool last_page_unended = false;
  std::optional<LongPages> long_pages;
  std::optional<UnpairedSurrogates> unpaired_surrogates;

  bool LastPagesMerge() const { return LastPagesMeet(pages, last_page_unended); }

  bool operator==(const BookShape&) const = default;
};

}  // namespace braille
