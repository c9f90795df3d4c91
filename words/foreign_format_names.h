// The German names of the formats that no Braille text is, as the load's
// refusal of such a file names them ("ist keine Brailledatei, sondern ...").
#pragma once

#include <string_view>

#include "book/foreign_format.h"

namespace run {

// The name with its article: "ein PDF-Dokument".
std::u16string_view ForeignFormatName(braille::ForeignFormat format);

}  // namespace run
