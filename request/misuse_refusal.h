// The refusal of misuse of the command line, in full or short for the ear.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "console/console.h"
#include "request/exit_status.h"

namespace run {

// How a refusal of misuse is shown.
enum class MisuseScreen : std::uint8_t {
  // The designed screen: the help screen, then why.
  kWithHelp,
  // A quiet run's, short enough to be listened to: why, then a line that
  // names the option that shows the help screen.
  kShort,
};

// The screen a run's refusals of misuse take: the short one in a quiet run.
inline MisuseScreen MisuseScreenFor(bool quiet) {
  return quiet ? MisuseScreen::kShort : MisuseScreen::kWithHelp;
}

// Refuses misuse of the command line after a beep: `lines` say why, the
// first the designed message, the others what the program knows beyond it
// (a near option, where a value goes). Ends with kRefused.
ExitStatus RefuseMisuse(console::Console& console, MisuseScreen screen,
                        std::initializer_list<std::u16string_view> lines);

}  // namespace run
