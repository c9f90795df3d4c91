// How a report reads in the messages of failed tests; the program has no use
// for it.
#pragma once

#include <ostream>

#include "braille/book_report.h"

namespace braille {

inline void PrintTo(const FormatFindings& findings, std::ostream* out) {
  *out << "{pages over " << findings.pages_over << ", first " << findings.first_page << " ("
       << findings.first_page_lines << " lines), lines over " << findings.lines_over
       << ", first page " << findings.first_line_page << " line " << findings.first_line << " ("
       << findings.first_line_characters << " characters)}";
}

inline void PrintTo(const BookReport& report, std::ostream* out) {
  *out << "{encoding " << static_cast<int>(report.encoding) << ", code page "
       << report.ansi_code_page << ", line ends " << report.line_end_kinds << ", pages "
       << report.pages << ", blank " << report.blank_pages << ", form feed "
       << report.holds_form_feed << ", lines " << report.fewest_lines << " to " << report.most_lines
       << ", longest line " << report.longest_line << ", end mark " << report.end_mark;
  if (report.format) {
    *out << ", format ";
    PrintTo(*report.format, out);
  }
  *out << "}";
}

}  // namespace braille
