// A run started from the desktop: a double-click on the program, books
// dropped on it, "Senden an". Its console is a window of its own, which
// closes with the program, and its user types no command line: the names it
// is given are books, never an output to be replaced.
#pragma once

#include <span>

#include "platform/platform.h"
#include "request/chosen_options.h"

namespace run {

// Where the run's console comes from: there before the program (a command
// prompt, a script), or a window of the program's own.
enum class ConsoleOrigin : bool { kThereBefore, kOwnWindow };

// The origin of the console this process runs in.
ConsoleOrigin OriginOfConsole();

// What the option tokens `options` ask for, given the file names `files`,
// as the user of a console of `origin` means them. In a console that was
// there before, as ReadOptions reads them. In a window of its own, where no
// option is given: each name is a book to exchange beside itself, as with
// the option for outputs beside their inputs, one book or ten; without a
// name, how to use the program from the desktop (DesktopHelpAsked). Where the
// report is chosen there ("Buch prüfen"), it takes several books. Anything
// else as ReadOptions reads it (with `typed`, how each option was typed).
RunOptions ReadStartOptions(std::span<const platform::Text> options,
                            std::span<const platform::Text> files, ConsoleOrigin origin,
                            std::span<const params::TypedOption> typed = {});

}  // namespace run
