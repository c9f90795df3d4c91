// The Braille page numbers a user asks for by name, as the report writes
// them: "37", "p3", "t1", runs "12-15" and "p1-p4", in lists "p1-p4,37".
#pragma once

#include <cstdint>
#include <vector>

#include "report/braille_page_number.h"

namespace braille {

// The numbers `first` to `last` of one kind, both included.
struct BraillePageRange {
  PageNumberKind kind = PageNumberKind::kMain;
  std::uint32_t first = 1;
  std::uint32_t last = 1;
  bool operator==(const BraillePageRange&) const = default;
};

// In the order written; a number may stand in several.
using BraillePageList = std::vector<BraillePageRange>;

}  // namespace braille
