// The words of the hints about how a book will come out of the exchange,
// for the report and for the exchange alike.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "report/target_format.h"

namespace run {

// The last page of a book of `pages` pages (an even number, at least 2) ends
// without a form feed, so that the exchange makes one page of the last two:
// "Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch
// verschmelzen die Seiten 3 und 4 zu einer Seite." Where that page has more
// lines than a format allows, `broken` is that format, and the hint ends
// "… zu einer Seite und sprengen so das Format 25 Zeilen, 40 Zeichen."
platform::Text LastPagesMergeHint(
    std::uint64_t pages, const std::optional<braille::TargetFormat>& broken = std::nullopt);

}  // namespace run
