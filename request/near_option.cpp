#include "request/near_option.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "request/option_table.h"

namespace run {
namespace {

// The most edits a typo may take.
constexpr std::size_t kMostEdits = 2;

// What opens a long name on a POSIX command line.
constexpr std::u16string_view kLongPrefix = u"--";

// The letters of an option's name, after its prefix ("-", "/" or "--").
std::size_t Letters(platform::TextView name) {
  if (name.starts_with(kLongPrefix)) return name.size() - kLongPrefix.size();
  return name.empty() ? 0 : name.size() - 1;
}

// Whether `edits` make a typo of the name rather than another word: no more
// edits than the name has letters, and at least one character left of the
// longer of the two besides its first, the prefix.
bool IsTypo(std::size_t edits, platform::TextView typed, platform::TextView name) {
  return edits <= std::min(kMostEdits, Letters(name)) &&
         edits + 1 < std::max(typed.size(), name.size());
}

// The fewest edits that make one of `names` of the upper-cased `typed`,
// counting only the names it is a typo of; nothing where it is of none.
std::optional<std::size_t> FewestEdits(platform::TextView typed,
                                       std::initializer_list<std::u16string_view> names) {
  std::optional<std::size_t> fewest;
  for (const std::u16string_view name : names) {
    if (name.empty()) continue;
    const std::size_t edits = EditDistance(typed, platform::UpperCase(name));
    if (IsTypo(edits, typed, name) && (!fewest || edits < *fewest)) fewest = edits;
  }
  return fewest;
}

}  // namespace

std::size_t EditDistance(platform::TextView from, platform::TextView to) {
  // Three rows of the table of distances between the beginnings of both:
  // the swap of two neighbours looks two rows back.
  const std::size_t width = to.size() + 1;
  std::vector<std::size_t> before_last(width);
  std::vector<std::size_t> last(width);
  std::vector<std::size_t> row(width);
  for (std::size_t j = 0; j < width; ++j) last[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j < width; ++j) {
      const std::size_t change = from[i - 1] == to[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
        row[j] = std::min(row[j], before_last[j - 2] + 1);
      }
    }
    std::swap(before_last, last);
    std::swap(last, row);
  }
  return last[to.size()];
}

std::optional<std::u16string_view> NearOption(platform::TextView typed) {
  const platform::Text upper = platform::UpperCase(typed);
  const OptionEntry* nearest_entry = nullptr;
  std::size_t nearest_edits = kMostEdits + 1;
  for (const OptionEntry& entry : OptionTable()) {
    if (entry.role == OptionRole::kNoToken) continue;
    const OptionNames& names = NamesInUse(entry);
    const auto edits =
        FewestEdits(upper, {names.short_names[0], names.short_names[1], names.long_name});
    if (edits && *edits < nearest_edits) {
      nearest_entry = &entry;
      nearest_edits = *edits;
    }
  }
  if (nearest_entry == nullptr) return std::nullopt;
  const OptionNames& names = NamesInUse(*nearest_entry);
  const bool long_typed = typed.starts_with(kLongPrefix);
  if (names.long_name.empty() || !long_typed) {
    // The short name nearest to what was typed, however many edits away.
    const auto& short_names = names.short_names;
    const auto nearest_short = std::min_element(
        short_names.begin(), short_names.end(), [&](std::u16string_view a, std::u16string_view b) {
          if (a.empty() != b.empty()) return b.empty();
          return EditDistance(upper, platform::UpperCase(a)) <
                 EditDistance(upper, platform::UpperCase(b));
        });
    if (!nearest_short->empty()) return *nearest_short;
  }
  return names.long_name;
}

}  // namespace run
