// One run of the program from start to end.
#pragma once

#include <functional>

#include "console/console.h"
#include "platform/platform.h"
#include "request/exit_status.h"

namespace run {

// What a run does between its start and its end, and the status it ends
// with when nothing escapes it.
using MainSequence = std::function<ExitStatus(console::Console&)>;

// The console window a run ends in: whether it closes with the program, and
// the wait for the user; the system's own by default.
struct ConsoleWindow {
  std::function<bool()> closes_with_program = platform::ConsoleClosesWithProgram;
  std::function<void()> wait_for_enter = platform::WaitForEnter;
};

// The program's own main sequence: the banner, the argument check and, when
// the arguments pass, the page exchange (of each book into an output beside
// it, ending with the worst of their outcomes, where asked), the book report
// (of each book, where a run from the desktop asks for several) or the
// "Senden an" entries; or, when the options ask for the version, that
// alone. The arguments are read as the user of the run's console means them
// (request/desktop_start.h). Before anything is written, the console keeps
// off each standard stream that reaches the book or a file of the run, and is
// made quiet where the options ask for a quiet run.
ExitStatus ExchangeMainSequence(console::Console& console);

// Runs the main sequence with the run's settings in force (console modes on,
// critical errors failing silently), reports a failure that no stage handled,
// writes what is still buffered for standard output and then lets the
// settings go, which restores the error mode. Where the console window closes
// with the program, it ends with "Weiter mit der Eingabetaste." and waits for
// Enter, so that the last lines can be read. Returns the exit status: the
// main sequence's own, kStageFailed after the failure report, kOutputBroken
// when standard output could not take that report.
ExitStatus RunSequence(console::Console& console,
                       const MainSequence& main_sequence = ExchangeMainSequence,
                       const ConsoleWindow& window = {});

}  // namespace run
