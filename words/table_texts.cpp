/*
 * Builds the German texts about display tables and the characters that do not fit them. The
 * message and the hint on a misfit share their middle part and the way the character is shown, and
 * differ only in their frame.
 */
#include "words/table_texts.h"

#include "codec/unicode.h"
#include "console/format.h"

namespace run {
namespace {

using console::DecimalText;
using console::Format;

constexpr bool IsControl(char32_t character) {
  // 0x7F to 0x9F count as controls too; 0xA0 is the first character above them that is shown as
  // itself.
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// "(Seite 3, Zeile 5) steht nicht in der Tabelle "de-eurobrl6"".
platform::Text WhereAndTable(const braille::CellMisfit& misfit) {
  return Format(u"(Seite %s, Zeile %s) steht nicht in der Tabelle \"%s\"",
                {DecimalText(misfit.page), DecimalText(misfit.line), misfit.table});
}

}  // namespace

platform::Text CharacterText(char32_t character) {
  if (IsControl(character)) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    platform::Text text = u"U+";
    // Four digits are enough, since a control character is below 0xA0. A tab, 0x09, gives 0, 0, 0
    // and 9, hence U+0009.
    for (int shift = 12; shift >= 0; shift -= 4)
      text.push_back(kDigits[(character >> shift) & 0xF]);
    return text;
  }
  platform::Text text;
  // A character above U+FFFF takes two UTF-16 units, so it cannot simply be pushed as one.
  codec::AppendUtf16(character, text);
  return text;
}

platform::Text TableFitLine(platform::TextView table, bool fits) {
  return Format(u"Tabelle %s: %s", {table, fits ? u"passt" : u"passt nicht"});
}

platform::Text CellMisfitMessage(const braille::CellMisfit& misfit) {
  return Format(u"Das Zeichen \"%s\" %s!",
                {CharacterText(misfit.character), WhereAndTable(misfit)});
}

platform::Text CellMisfitHint(const braille::CellMisfit& misfit) {
  return Format(u"Hinweis: Das Zeichen \"%s\" %s.",
                {CharacterText(misfit.character), WhereAndTable(misfit)});
}

platform::Text UnknownSourceMessage(platform::TextView input_name, platform::TextView option) {
  return Format(
      u"Die Indatei \"%s\" ist kein Unicode-Braille: Ihre Tabelle muss genannt werden "
      u"(%s)!",
      {input_name, option});
}

}  // namespace run
