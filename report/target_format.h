// The format a book must fit on the embosser: at most so many lines a page
// and characters a line, as the user writes it ("25x40"), and what a book's
// count found against it. Lines and characters are counted as the report
// counts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace braille {

struct TargetFormat {
  static constexpr std::uint32_t kMost = 9999;  // for either number
  std::uint32_t lines = 0;                      // a page's
  std::uint32_t characters = 0;                 // a line's
  bool operator==(const TargetFormat&) const = default;
};

// "ZxS" (also "ZXS"): digits only, each number 1 to kMost; nothing for any
// other text.
std::optional<TargetFormat> ParseTargetFormat(std::u16string_view text);

// The pages and lines of a book that do not fit a format, and the first of
// each (pages and lines counted from 1), counted as the exchange writes them
// (report/format_count.h).
struct FormatFindings {
  std::uint64_t pages_over = 0;  // pages with more lines than the format's
  std::uint64_t first_page = 0;
  std::uint64_t first_page_lines = 0;
  std::uint64_t lines_over = 0;  // lines with more characters than the format's
  std::uint64_t first_line_page = 0;
  std::uint64_t first_line = 0;  // within its page
  std::uint64_t first_line_characters = 0;
  // The lines of the page that the last two pages make where they merge; 0
  // where they do not.
  std::uint64_t merged_page_lines = 0;

  bool Fits() const { return pages_over == 0 && lines_over == 0; }
  bool operator==(const FormatFindings&) const = default;
};

}  // namespace braille
