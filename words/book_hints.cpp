/*
 * Turns what a count of the book's pages found into German hint lines. ExchangeHints checks the
 * findings in a fixed order and appends one line for each that applies. The helpers only build
 * words and rely on their caller to have made sure that the finding exists. No state is kept
 * between calls, so a text depends on its arguments alone.
 */
#include "words/book_hints.h"

#include "console/format.h"
#include "words/target_format_texts.h"

namespace run {
namespace {

using console::DecimalText;
using console::Format;

// A book without form feeds starts a new page after this many lines, by the
// convention of Braille files that carry none.
constexpr std::uint64_t kUsualPageLines = 25;

// The end of a hint on pages too long: the option that cuts them after
// `lines` lines, as this platform spells it.
platform::Text CutAdvice(platform::TextView cut_option, std::uint64_t lines) {
  return Format(u" (%s%s teilt sie nach %s Zeilen.)",
                {cut_option, DecimalText(lines), DecimalText(lines)});
}

platform::Text LongPagesHint(const braille::LongPages& long_pages, platform::TextView cut_option) {
  // The count includes the first long page, which the sentence names itself, so it must be at
  // least 1: from 0 the unsigned subtraction would wrap round to a huge number. With a count of 3,
  // `more` reads " (und 2 weitere zu lange Seiten)".
  const std::uint64_t others = long_pages.count - 1;
  const platform::Text more =
      others == 0   ? platform::Text()
      : others == 1 ? platform::Text(u" (und 1 weitere zu lange Seite)")
                    : Format(u" (und %s weitere zu lange Seiten)", {DecimalText(others)});
  return Format(
      u"Hinweis: Seite %s hat %s Zeilen%s, die vollen Seiten %s: Der Drucker bricht "
      u"sie um, und die Seiten danach landen auf der falschen Blattseite.%s",
      {DecimalText(long_pages.first_page), DecimalText(long_pages.first_page_lines), more,
       DecimalText(long_pages.full_lines), CutAdvice(cut_option, long_pages.full_lines)});
}

platform::Text UnpairedSurrogatesHint(const braille::UnpairedSurrogates& unpaired) {
  const std::uint64_t others = unpaired.count - 1;
  const platform::TextView place_format =
      others == 0 ? u"Hinweis: Seite %s, Zeile %s enthält ein ungültiges UTF-16-Zeichen; es "
                    u"wird als U+FFFD geschrieben."
      : others == 1 ? u"Hinweis: Seite %s, Zeile %s enthält ein ungültiges UTF-16-Zeichen (und 1 "
                      u"weiteres); sie werden als U+FFFD geschrieben."
                    : u"Hinweis: Seite %s, Zeile %s enthält ein ungültiges UTF-16-Zeichen (und %s "
                      u"weitere); sie werden als U+FFFD geschrieben.";
  // The number of the others is passed in each case, though only the plural wording has a third
  // place for it. The values must stay in the order of the places: page, line, others.
  return Format(place_format, {DecimalText(unpaired.first_page), DecimalText(unpaired.first_line),
                               DecimalText(others)});
}

}  // namespace

platform::Text LastPagesMergeHint(std::uint64_t pages,
                                  const std::optional<braille::TargetFormat>& broken) {
  const platform::Text pair = Format(
      u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die "
      u"Seiten %s und %s zu einer Seite",
      {DecimalText(pages - 1), DecimalText(pages)});
  // `pair` carries no full stop, because the sentence either ends here or goes on with the format.
  if (!broken) return pair + u".";
  return Format(u"%s und sprengen so das Format %s.", {pair, FormatText(*broken)});
}

std::vector<platform::Text> ExchangeHints(const braille::BookShape& book,
                                          platform::TextView cut_option, bool last_sheet_written,
                                          const std::optional<braille::TargetFormat>& broken) {
  std::vector<platform::Text> hints;
  // A book without pages gets no such hint, as it has nothing to cut either.
  if (book.pages > 0 && !book.holds_form_feed) {
    hints.push_back(u"Hinweis: Kein Seitenvorschub: Es gibt nichts zu tauschen." +
                    CutAdvice(cut_option, kUsualPageLines));
  }
  if (book.LastPagesMerge() && last_sheet_written) {
    hints.push_back(LastPagesMergeHint(book.pages, broken));
  }
  // The builders take the finding itself, so each optional is tested before it is dereferenced.
  if (book.long_pages) hints.push_back(LongPagesHint(*book.long_pages, cut_option));
  if (book.unpaired_surrogates) {
    hints.push_back(UnpairedSurrogatesHint(*book.unpaired_surrogates));
  }
  return hints;
}

}  // namespace run
