/*
 * Words how a book fits a target format. The findings arrive already counted, each kind with its
 * number of misfits and the place of the first. The report's hints treat the two kinds separately,
 * while the exchange's message picks the one that comes first in the book. Helpers keep the
 * singular and plural of lines alike throughout.
 */
#include "words/target_format_texts.h"

#include "console/format.h"

namespace run {
namespace {

using console::DecimalText;
using console::Format;

// Only the line count needs two forms, as "Zeichen" is the same in singular and plural.
platform::Text LinesText(std::uint64_t lines) {
  return Format(lines == 1 ? u"%s Zeile" : u"%s Zeilen", {DecimalText(lines)});
}

// " und 2 weitere" after the first of `count`.
platform::Text Others(std::uint64_t count) {
  // The first misfit is already named in the sentence, so 3 gives " und 2 weitere" and 1 gives
  // nothing.
  return count > 1 ? Format(u" und %s weitere", {DecimalText(count - 1)}) : platform::Text();
}

}  // namespace

platform::Text FormatText(const braille::TargetFormat& format) {
  return Format(u"%s, %s Zeichen", {LinesText(format.lines), DecimalText(format.characters)});
}

platform::Text TargetFormatLine(const braille::TargetFormat& format,
                                const braille::FormatFindings& findings) {
  return Format(u"Zielformat %s: %s",
                {FormatText(format), findings.Fits() ? u"passt" : u"passt nicht"});
}

std::vector<platform::Text> TargetFormatHints(const braille::TargetFormat& format,
                                              const braille::FormatFindings& findings) {
  // Stays empty when neither count is above zero. The pages' hint comes before the lines' hint,
  // whichever misfit is earlier in the book.
  std::vector<platform::Text> hints;
  if (findings.pages_over > 0) {
    hints.push_back(Format(findings.pages_over == 1
                               ? u"Hinweis: %s Seite hat mehr als %s: Seite %s (%s)%s."
                               : u"Hinweis: %s Seiten haben mehr als %s: Seite %s (%s)%s.",
                           {DecimalText(findings.pages_over), LinesText(format.lines),
                            DecimalText(findings.first_page), LinesText(findings.first_page_lines),
                            Others(findings.pages_over)}));
  }
  if (findings.lines_over > 0) {
    // Both templates take the same six arguments in the same order. Only the verb follows the
    // number, since LinesText already inflects the noun.
    hints.push_back(Format(
        findings.lines_over == 1 ? u"Hinweis: %s hat mehr als %s Zeichen: Seite %s, Zeile %s "
                                   u"(%s Zeichen)%s."
                                 : u"Hinweis: %s haben mehr als %s Zeichen: Seite %s, Zeile %s "
                                   u"(%s Zeichen)%s.",
        {LinesText(findings.lines_over), DecimalText(format.characters),
         DecimalText(findings.first_line_page), DecimalText(findings.first_line),
         DecimalText(findings.first_line_characters), Others(findings.lines_over)}));
  }
  return hints;
}

platform::Text FormatMismatchMessage(const braille::TargetFormat& format,
                                     const braille::FormatFindings& findings) {
  // A page's lines go beyond the format at its line format.lines + 1.
  const bool line_first =
      findings.lines_over > 0 &&
      (findings.pages_over == 0 || findings.first_line_page < findings.first_page ||
       (findings.first_line_page == findings.first_page && findings.first_line <= format.lines));
  const platform::Text where =
      line_first ? Format(u"Seite %s, Zeile %s: %s Zeichen",
                          {DecimalText(findings.first_line_page), DecimalText(findings.first_line),
                           DecimalText(findings.first_line_characters)})
                 : Format(u"Seite %s: %s",
                          {DecimalText(findings.first_page), LinesText(findings.first_page_lines)});
  return Format(u"Das Buch passt nicht ins Format %s (%s)!", {FormatText(format), where});
}

platform::Text InvalidFormatMessage(platform::TextView typed) {
  return Format(u"Das Format \"%s\" ist ungültig!", {typed});
}

}  // namespace run
