/*
 * Turns the findings about a book's Braille page numbers into German report lines and hints.
 * PageNumberLines sums up the runs of numbers and lists the pages without one; PageNumberHints
 * writes a sentence for each irregularity found. Both write numbers through NumberText, so a
 * prefix looks the same everywhere. Long lists are cut twice: the findings may already have left
 * items out and counted them, and the list builders here name only the first few and add the rest
 * to that count.
 */
#include "words/page_number_texts.h"

#include <algorithm>
#include <span>

#include "console/format.h"

namespace run {

platform::Text NumberText(const braille::BraillePageNumber& number) {
  switch (number.kind) {
    case braille::PageNumberKind::kPreliminary:
      return console::Format(u"p%s", {console::DecimalText(number.value)});
    case braille::PageNumberKind::kTranscriber:
      return console::Format(u"t%s", {console::DecimalText(number.value)});
    // A main number has no prefix and is written by the return after the switch.
    case braille::PageNumberKind::kMain:
      break;
  }
  return console::DecimalText(number.value);
}

namespace {

using braille::BraillePageNumber;
using braille::PageNumberHint;
using console::DecimalText;
using console::Format;
using platform::Text;

// The most items (pages, ranges, runs of numbers) that a list in a line of
// the report names, so that the line stays short to read and to hear; the
// items after them are counted.
constexpr std::size_t kNamedItems = 5;

// "a", "a und b", "a, b und c"; with more than kNamedItems items, or with
// `unlisted` more left out already, "a, b, c, d, e und 7 weitere".
Text Listed(const std::vector<Text>& items, std::uint64_t unlisted = 0) {
  const std::size_t named = std::min(items.size(), kNamedItems);
  // From here on `unlisted` counts both what the caller left out and what is cut here: 7 items and
  // 3 left out before name 5 and end in "und 5 weitere".
  unlisted += items.size() - named;
  Text text;
  for (std::size_t item = 0; item < named; ++item) {
    // " und " may stand before the last named item only if no count follows, since the count
    // brings its own "und": "3, 5 und 9", but "3, 5, 9 und 2 weitere".
    if (item > 0) text += item + 1 == named && unlisted == 0 ? u" und " : u", ";
    text += items[item];
  }
  if (unlisted > 0) text += Format(u" und %s weitere", {DecimalText(unlisted)});
  return text;
}

// "Seite 1", "Seiten 2 und 6", "Seiten 3, 5 und 9", "Seiten 4 bis 7": two
// pages in a row are named each, more as a range; the items after the
// first kNamedItems, and the pages the findings leave out, are counted
// after it.
Text PagesText(const std::vector<braille::PageRange>& ranges, std::uint64_t unlisted) {
  std::vector<Text> items;
  for (const braille::PageRange& range : ranges) {
    // The difference is one less than the number of pages: 4 to 7 gives 3 and becomes one item, "4
    // bis 7", while 12 to 13 gives 1 and becomes two items. The values are unsigned, so `first`
    // must not exceed `last`.
    if (range.last - range.first >= 2) {
      items.push_back(Format(u"%s bis %s", {DecimalText(range.first), DecimalText(range.last)}));
      continue;
    }
    for (std::uint64_t page = range.first; page <= range.last; ++page) {
      items.push_back(DecimalText(page));
    }
  }
  return Format(items.size() == 1 && unlisted == 0 ? u"Seite %s" : u"Seiten %s",
                {Listed(items, unlisted)});
}

// "p1 bis p4, t1, 1 bis 15": the first kNamedItems runs, and the number of
// the others.
Text RunsText(const braille::PageNumberFindings& findings) {
  std::vector<Text> runs;
  const std::size_t named = std::min(findings.runs.size(), kNamedItems);
  // Runs past the limit are never formatted, only counted below.
  for (const braille::PageNumberRun& run : std::span(findings.runs).first(named)) {
    const Text first = NumberText({run.kind, run.first});
    runs.push_back(run.first == run.last
                       ? first
                       : Format(u"%s bis %s", {first, NumberText({run.kind, run.last})}));
  }
  Text text;
  // Runs are joined by commas alone, unlike the pages in Listed. An empty `text` marks the first
  // run, which gets no comma before it.
  for (const Text& run : runs) text += (text.empty() ? u"" : u", ") + run;
  // With 7 runs held and 3 left out by the findings, 5 are named and 3 + 2 = 5 are counted.
  const std::uint64_t unlisted = findings.unlisted_runs + (findings.runs.size() - named);
  if (unlisted > 0) text += Format(u" und %s weitere", {DecimalText(unlisted)});
  return text;
}

Text HintText(const PageNumberHint& hint) {
  const Text page = DecimalText(hint.page);
  switch (hint.kind) {
    case PageNumberHint::Kind::kMissing: {
      // The gap lies strictly between the two numbers: from 12 to 15 it is 13 to 14. Both ends
      // take their kind from the later number, so the two must be of one kind, and the later value
      // must be at least 2 above the earlier one.
      const BraillePageNumber first{hint.number.kind, hint.before.value + 1};
      const BraillePageNumber last{hint.number.kind, hint.number.value - 1};
      const Text before = NumberText(hint.before);
      const Text after = NumberText(hint.number);
      if (first == last) {
        return Format(u"Hinweis: Brailleseitenzahl %s fehlt: auf %s folgt %s (Seite %s).",
                      {NumberText(first), before, after, page});
      }
      // Two missing numbers are both named ("13 und 14"), three or more become a range ("p3 bis
      // p5").
      const Text missing = Format(last.value == first.value + 1 ? u"%s und %s" : u"%s bis %s",
                                  {NumberText(first), NumberText(last)});
      return Format(u"Hinweis: Brailleseitenzahlen %s fehlen: auf %s folgt %s (Seite %s).",
                    {missing, before, after, page});
    }
    // `page` is the later of the two pages, so the earlier one is written first.
    case PageNumberHint::Kind::kDuplicate:
      return Format(u"Hinweis: Brailleseitenzahl %s doppelt (Seiten %s und %s).",
                    {NumberText(hint.number), DecimalText(hint.earlier_page), page});
    case PageNumberHint::Kind::kOutOfOrder:
      return Format(u"Hinweis: Brailleseitenzahl %s steht nach %s (Seite %s).",
                    {NumberText(hint.number), NumberText(hint.before), page});
    case PageNumberHint::Kind::kStray:
      return Format(
          u"Hinweis: Seite %s trägt %s; das passt nicht zwischen %s und %s.",
          {page, NumberText(hint.number), NumberText(hint.before), NumberText(hint.after)});
    case PageNumberHint::Kind::kRestart:
      return Format(u"Hinweis: Brailleseitenzahlen beginnen neu bei %s (Seite %s).",
                    {NumberText(hint.number), page});
  }
  // Reached only by a kind without a case above.
  return Text();
}

}  // namespace

std::vector<Text> PageNumberLines(const std::optional<braille::PageNumberFindings>& claimed) {
  // No findings at all still give one line, so the report says that no numbers were recognised
  // instead of staying silent.
  if (!claimed) return {u"Brailleseitenzahlen: keine erkannt"};
  const braille::PageNumberFindings& findings = *claimed;
  Text numbers =
      Format(u"Brailleseitenzahlen: %s, %s",
             {RunsText(findings),
              findings.place == braille::PageNumberPlace::kTop ? u"oben rechts" : u"unten rechts"});
  if (findings.every_second_page) numbers += u", nur auf jeder zweiten Seite";
  // Pages exchanged in pairs are not consecutive even where no hint was recorded, so the flag is
  // tested beside the hints.
  if (findings.hints.empty() && !findings.already_exchanged) numbers += u", fortlaufend";
  std::vector<Text> lines = {numbers};
  // Pages with text and blank pages get a line each, and a line appears only where its list holds
  // a range.
  if (!findings.unnumbered.empty()) {
    lines.push_back(Format(u"Ohne Brailleseitenzahl: %s",
                           {PagesText(findings.unnumbered, findings.unlisted_unnumbered)}));
  }
  if (!findings.unnumbered_blank.empty()) {
    lines.push_back(
        Format(u"Ohne Brailleseitenzahl, leer: %s",
               {PagesText(findings.unnumbered_blank, findings.unlisted_unnumbered_blank)}));
  }
  return lines;
}

std::vector<Text> PageNumberHints(const std::optional<braille::PageNumberFindings>& claimed) {
  std::vector<Text> hints;
  if (!claimed) return hints;
  const braille::PageNumberFindings& findings = *claimed;
  // This comes first because it concerns the whole file, ahead of the hints on single pages.
  if (findings.already_exchanged) {
    hints.push_back(
        u"Hinweis: Die Seiten stehen paarweise vertauscht (2 1 4 3 ...): Die Datei ist schon "
        u"getauscht.");
  }
  for (const PageNumberHint& hint : findings.hints) hints.push_back(HintText(hint));
  // The hints left out are only known as a number, so one closing line stands for them all.
  if (findings.unlisted_hints > 0) {
    hints.push_back(Format(u"Hinweis: Dazu %s weitere Hinweise zu den Brailleseitenzahlen.",
                           {DecimalText(findings.unlisted_hints)}));
  }
  return hints;
}

}  // namespace run
