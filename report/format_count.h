// The count of what does not fit a target format, beside the report's count
// of lines and pages: the tally tells it each line and each page as it ends.
#pragma once

#include <cstdint>

#include "report/target_format.h"

namespace braille {

class FormatCount {
 public:
  explicit FormatCount(TargetFormat format) : format_(format) {}

  // The most characters a line may have.
  std::uint64_t characters() const { return format_.characters; }

  // The line `line` (counted from 1) of the page being counted ended with
  // `characters`.
  void EndLine(std::uint64_t line, std::uint64_t characters) {
    if (characters > format_.characters) LineOver(line, characters);
  }
  // The page being counted ended with `lines`.
  void EndPage(std::uint64_t lines);

  const FormatFindings& findings() const { return findings_; }

 private:
  void LineOver(std::uint64_t line, std::uint64_t characters);

  TargetFormat format_;
  FormatFindings findings_;
  std::uint64_t pages_ = 0;  // the pages ended so far
};

}  // namespace braille
