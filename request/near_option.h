// The program's option that an unknown one was likely meant to be.
#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace run {

// The name of the program's option (on this platform's command line) that
// `typed`, an option that does not exist, is nearest to: at most two edits
// away (a letter added, left out or changed, or two neighbours swapped),
// letter case aside, but no more edits than the name has letters and at
// least one letter left: one letter typed for another ("-x" for "-q") is
// another option, and "/Dir" of a path is no typo of "/I".
// Of equally near options the first in the table. Its long name where
// `typed` is long ("--liese": "--leise"), else its short name nearest to
// `typed` (or its long one where it has no short name). Nothing where no
// option is near.
std::optional<std::u16string_view> NearOption(platform::TextView typed);

// The number of edits that make `to` of `from`: a code unit added, left out
// or changed, or two neighbours swapped, each one edit.
std::size_t EditDistance(platform::TextView from, platform::TextView to);

}  // namespace run
