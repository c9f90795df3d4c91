// How a report reads in the messages of failed tests; the program has no use
// for it.
#pragma once

#include <ostream>

#include "report/book_report.h"

namespace braille {

// Writes the report's structures to a stream as compact text. The printer for BookReport passes
// its format findings on to the one for FormatFindings, and the printer for PageNumberFindings
// writes both ends of a run through this one. GoogleTest finds the overloads by argument-dependent
// lookup, so they have to stand in the namespace of the types they print. The kind is an index
// into the literal and must stay within 0 to 2: kind 1 with value 12 prints "p12".
inline void PrintTo(const BraillePageNumber& number, std::ostream* out) {
  *out << "#pt"[static_cast<int>(number.kind)] << number.value;
}

inline void PrintTo(const PageNumberFindings& findings, std::ostream* out) {
  *out << "{" << (findings.place == PageNumberPlace::kTop ? "top" : "bottom")
       << (findings.every_second_page ? " every second" : "")
       << (findings.already_exchanged ? " exchanged" : "") << ", runs";
  for (const PageNumberRun& run : findings.runs) {
    PrintTo(BraillePageNumber{run.kind, run.first}, out);
    *out << "-";
    PrintTo(BraillePageNumber{run.kind, run.last}, out);
    *out << " ";
  }
  // Both lists share one loop by address, and comparing the address tells which heading to write.
  // An empty list still gets its heading.
  for (const auto* ranges : {&findings.unnumbered, &findings.unnumbered_blank}) {
    *out << (ranges == &findings.unnumbered ? ", without" : ", blank without");
    for (const PageRange& range : *ranges) *out << " " << range.first << "-" << range.last;
  }
  *out << ", hints";
  // A hint of kind 2 on page 7 reads " 2@7".
  for (const PageNumberHint& hint : findings.hints) {
    *out << " " << static_cast<int>(hint.kind) << "@" << hint.page;
  }
  *out << "}";
}

inline void PrintTo(const FormatFindings& findings, std::ostream* out) {
  *out << "{pages over " << findings.pages_over << ", first " << findings.first_page << " ("
       << findings.first_page_lines << " lines), lines over " << findings.lines_over
       << ", first page " << findings.first_line_page << " line " << findings.first_line << " ("
       << findings.first_line_characters << " characters), merged page "
       << findings.merged_page_lines << " lines}";
}

inline void PrintTo(const BookReport& report, std::ostream* out) {
  *out << "{encoding " << static_cast<int>(report.encoding) << ", code page "
       << report.ansi_code_page << ", line ends " << report.line_end_kinds << ", pages "
       << report.pages << ", blank " << report.blank_pages << ", form feed "
       << report.holds_form_feed << ", lines " << report.fewest_lines << " to " << report.most_lines
       << ", longest line " << report.longest_line << ", end mark " << report.end_mark
       << ", last page unended " << report.last_page_unended << ", page numbers "
       << (report.page_numbers ? "recognised" : "none");
  // An optional part that is not set is left out altogether, so a message without "long pages"
  // means that the optional is empty, not that its count is zero.
  if (report.long_pages) {
    *out << ", long pages " << report.long_pages->count << " beyond "
         << report.long_pages->full_lines << " lines, first " << report.long_pages->first_page
         << " (" << report.long_pages->first_page_lines << " lines)";
  }
  if (report.unpaired_surrogates) {
    *out << ", unpaired surrogates " << report.unpaired_surrogates->count << ", first page "
         << report.unpaired_surrogates->first_page << " line "
         << report.unpaired_surrogates->first_line;
  }
  if (report.format) {
    *out << ", format ";
    PrintTo(*report.format, out);
  }
  *out << "}";
}

}  // namespace braille
