// The words for a target format: the report's line and hints about it, the
// exchange's message for a book that does not fit, and the refusal of a
// format that is none.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "report/target_format.h"

namespace run {

// A format as the texts name it: "25 Zeilen, 40 Zeichen".
platform::Text FormatText(const braille::TargetFormat& format);

// "Zielformat 25 Zeilen, 40 Zeichen: passt" (or "passt nicht").
platform::Text TargetFormatLine(const braille::TargetFormat& format,
                                const braille::FormatFindings& findings);

// The hints of a book that does not fit: one about its pages with too many
// lines, one about its lines with too many characters, where there are such.
std::vector<platform::Text> TargetFormatHints(const braille::TargetFormat& format,
                                              const braille::FormatFindings& findings);

// Why the exchange does not write a book that does not fit, naming what
// comes first in it: "Das Buch passt nicht ins Format 25 Zeilen, 40 Zeichen
// (Seite 18: 29 Zeilen)!".
platform::Text FormatMismatchMessage(const braille::TargetFormat& format,
                                     const braille::FormatFindings& findings);

// The refusal of an option's value that is no format, as typed.
platform::Text InvalidFormatMessage(platform::TextView typed);

}  // namespace run
