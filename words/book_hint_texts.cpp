/*
 * Builds the hint in two steps: first the sentence about the two pages, without its full stop,
 * then either the stop alone or a further clause that names the broken format.
 */
#include "words/book_hint_texts.h"

#include "console/format.h"
#include "words/target_format_texts.h"

namespace run {

platform::Text LastPagesMergeHint(std::uint64_t pages,
                                  const std::optional<braille::TargetFormat>& broken) {
  const platform::Text pair = console::Format(
      u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die Seiten "
      u"%s und %s zu einer Seite",
      {console::DecimalText(pages - 1), console::DecimalText(pages)});
  if (!broken) return pair + u".";
  return console::Format(u"%s und sprengen so das Format %s.", {pair, FormatText(*broken)});
}

}  // namespace run
