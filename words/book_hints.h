// The hints on a book whose exchange will likely come out wrong, though the
// run does what was asked: the report shows them among its hints, and the
// exchange after its last line.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "report/book_shape.h"
#include "report/target_format.h"

namespace run {

// The hints, in this order, where the count found the fault: no form feed
// (nothing is exchanged); the last two pages merge (no form feed ends the
// last page of an even count); pages longer than the book's full pages;
// halves of UTF-16 surrogate pairs alone, which the save writes as U+FFFD.
// Where the book's last sheet is not written (a choice of sheets), its last
// pages merge in no output: `last_sheet_written` says so. Where the page they
// make has more lines than a format allows, `broken` is that format, and the
// merge hint names it. The hints on no form feed and on long pages end with
// the option that cuts pages, `cut_option` as this platform spells it before
// its value ("-z ", "/Z:"): "… (-z 25 teilt sie nach 25 Zeilen.)", with the
// full pages' lines, or 25 where there are none.
std::vector<platform::Text> ExchangeHints(
    const braille::BookShape& book, platform::TextView cut_option, bool last_sheet_written = true,
    const std::optional<braille::TargetFormat>& broken = std::nullopt);

// The last page of a book of `pages` pages (an even number, at least 2) ends
// without a form feed, so that the exchange makes one page of the last two:
// "Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch
// verschmelzen die Seiten 3 und 4 zu einer Seite." Where that page has more
// lines than a format allows, `broken` is that format, and the hint ends
// "… zu einer Seite und sprengen so das Format 25 Zeilen, 40 Zeichen."
platform::Text LastPagesMergeHint(
    std::uint64_t pages, const std::optional<braille::TargetFormat>& broken = std::nullopt);

}  // namespace run
