#include "report/page_number_set.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace braille {

void PageNumberSet::Add(const BraillePageRange& range) {
  std::vector<Run>& runs = runs_[static_cast<std::size_t>(range.kind)];
  // The first run that ends no more than one before the range: it and those
  // after it that start no more than one after the range merge with it.
  const auto first = std::lower_bound(
      runs.begin(), runs.end(), range.first,
      [](const Run& run, std::uint32_t value) { return std::uint64_t{run.last} + 1 < value; });
  Run merged{range.first, range.last};
  auto end = first;
  for (; end != runs.end() && end->first <= std::uint64_t{range.last} + 1; ++end) {
    merged.first = std::min(merged.first, end->first);
    merged.last = std::max(merged.last, end->last);
  }
  if (first == end) {
    runs.insert(first, merged);
    return;
  }
  *first = merged;
  runs.erase(first + 1, end);
}

bool PageNumberSet::Holds(const BraillePageNumber& number) const {
  return !FirstMissing({number.kind, number.value, number.value});
}

std::optional<std::uint32_t> PageNumberSet::FirstMissing(const BraillePageRange& range) const {
  const std::vector<Run>& runs = runs_[static_cast<std::size_t>(range.kind)];
  // The last run that starts at the range's first number or before it: the
  // runs stand apart, so the number after its last is not held.
  const auto after =
      std::upper_bound(runs.begin(), runs.end(), range.first,
                       [](std::uint32_t value, const Run& run) { return value < run.first; });
  if (after == runs.begin() || std::prev(after)->last < range.first) return range.first;
  const std::uint32_t last_held = std::prev(after)->last;
  if (last_held >= range.last) return std::nullopt;
  return last_held + 1;
}

BraillePageList PageNumberSet::Ranges() const {
  BraillePageList ranges;
  for (std::size_t kind = 0; kind < runs_.size(); ++kind) {
    for (const Run& run : runs_[kind]) {
      ranges.push_back({static_cast<PageNumberKind>(kind), run.first, run.last});
    }
  }
  return ranges;
}

}  // namespace braille
