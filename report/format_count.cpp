#include "report/format_count.h"

namespace braille {

void FormatCount::EndPage(std::uint64_t lines) {
  ++pages_;
  if (lines <= format_.lines) return;
  if (findings_.pages_over++ == 0) {
    findings_.first_page = pages_;
    findings_.first_page_lines = lines;
  }
}

void FormatCount::LineOver(std::uint64_t line, std::uint64_t characters) {
  if (findings_.lines_over++ > 0) return;
  findings_.first_line_page = pages_ + 1;
  findings_.first_line = line;
  findings_.first_line_characters = characters;
}

}  // namespace braille
