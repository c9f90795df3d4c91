// The words for the display tables: the report's line and hint on a book's
// characters, and the exchange's messages for a book it cannot convert.
#pragma once

#include "exchange/cell_check.h"
#include "platform/platform.h"

namespace run {

// A character as the texts show it: itself, or U+hhhh where it is a control
// character, which shows nothing.
platform::Text CharacterText(char32_t character);

// "Tabelle de-eurobrl6: passt" (or "passt nicht").
platform::Text TableFitLine(platform::TextView table, bool fits);

// Why the exchange does not write a book with a character that does not
// convert: "Das Zeichen "ä" (Seite 3, Zeile 5) steht nicht in der Tabelle
// "de-eurobrl6"!".
platform::Text CellMisfitMessage(const braille::CellMisfit& misfit);

// The report's hint on the same character.
platform::Text CellMisfitHint(const braille::CellMisfit& misfit);

// Why the exchange does not convert a book whose table it does not know:
// `option` is the option that names it, with its value as typed
// ("-t QUELLE:ZIEL").
platform::Text UnknownSourceMessage(platform::TextView input_name, platform::TextView option);

}  // namespace run
