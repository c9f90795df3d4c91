/*
 * Counts lines that are too wide as they end, but pages that are too long two pages late, because
 * the last two may turn out to be one. Finish settles the two still held.
 */
#include "report/format_count.h"

#include <cassert>

namespace braille {

void FormatCount::EndPage(std::uint64_t lines) {
  ++pages_;
  if (pages_ > 2) CountPage(pages_ - 2, held_[0]);
  held_ = {held_[1], lines};
}

FormatFindings FormatCount::Finish(LastPages last_pages) {
  assert(last_pages == LastPages::kApart || pages_ >= 2);
  if (last_pages == LastPages::kMerged) {
    // Pages 4 and 5 of 20 and 10 lines count as one page 4 of 30.
    findings_.merged_page_lines = held_[0] + held_[1];
    CountPage(pages_ - 1, findings_.merged_page_lines);
  } else {
    // After a single page, held_[0] is only its initial zero and stands for no page.
    if (pages_ >= 2) CountPage(pages_ - 1, held_[0]);
    if (pages_ >= 1) CountPage(pages_, held_[1]);
  }
  return findings_;
}

void FormatCount::CountPage(std::uint64_t page, std::uint64_t lines) {
  if (lines <= format_.lines) return;
  if (findings_.pages_over++ == 0) {
    findings_.first_page = page;
    findings_.first_page_lines = lines;
  }
}

void FormatCount::LineOver(std::uint64_t line, std::uint64_t characters) {
  if (findings_.lines_over++ > 0) return;
  // pages_ counts ended pages, so a line must be reported before its own page ends.
  findings_.first_line_page = pages_ + 1;
  findings_.first_line = line;
  findings_.first_line_characters = characters;
}

}  // namespace braille
