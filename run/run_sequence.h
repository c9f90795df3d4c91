// One run of the program from start to end.
#pragma once

#include <functional>

#include "console/console.h"
#include "run/exit_status.h"

namespace run {

// What a run does between its start and its end, and the status it ends
// with when nothing escapes it.
using MainSequence = std::function<ExitStatus(console::Console&)>;

// The program's own main sequence: the banner, the argument check and, when
// the arguments pass, the page exchange or the book report; or, when the
// options ask for the version, that alone. Where they ask for a quiet run,
// the console is made quiet before anything is written.
ExitStatus ExchangeMainSequence(console::Console& console);

// Runs the main sequence with the run's settings in force (console modes on,
// critical errors failing silently), reports a failure that no stage handled,
// writes what is still buffered for standard output and then lets the
// settings go, which restores the error mode. Returns the exit status: the main
// sequence's own, kStageFailed after the failure report, kOutputBroken when
// standard output could not take that report.
ExitStatus RunSequence(console::Console& console,
                       const MainSequence& main_sequence = ExchangeMainSequence);

}  // namespace run
