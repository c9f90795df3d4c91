// The help screen: what the program does, its syntax and a line for each
// option of the table that this platform's command line has.
#pragma once

#include "console/console.h"

namespace run {

// The help screen, after a beep when `beep` is set; it goes out in a quiet
// run too.
void ShowHelp(console::Console& console, bool beep);

}  // namespace run
