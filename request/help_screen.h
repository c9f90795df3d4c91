// The help screen: what the program does, its syntax and a line for each
// option of the table that this platform's command line has; and the help
// for a run from the desktop.
#pragma once

#include "console/console.h"

namespace run {

// The help screen, after a beep when `beep` is set; it goes out in a quiet
// run too.
void ShowHelp(console::Console& console, bool beep);

// How to use the program from the desktop, for a run started there without
// a name: drop books on it, or lay the "Senden an" entries.
void ShowDesktopHelp(console::Console& console);

}  // namespace run
