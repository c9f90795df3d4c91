// The words of the report about a book's Braille page numbers: its lines
// ("Brailleseitenzahlen: 1 bis 31, unten rechts, fortlaufend", the pages
// without a number) and its hints, from the analysis's findings.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"
#include "report/braille_page_number.h"
#include "report/page_number_findings.h"

namespace run {

// A number as the report writes it: "12", "p3", "t1".
platform::Text NumberText(const braille::BraillePageNumber& number);

// The lines that follow the report's counting lines, one fact a line.
std::vector<platform::Text> PageNumberLines(
    const std::optional<braille::PageNumberFindings>& findings);

// The hints about the numbers, for after the report's empty line; none where
// nothing was claimed.
std::vector<platform::Text> PageNumberHints(
    const std::optional<braille::PageNumberFindings>& findings);

}  // namespace run
