// The state one run of the program shares between its stages.
#pragma once

#include "platform/platform.h"

// The input and output file names as the argument check took them from the
// command line; emptied when the run starts.
extern platform::Text InDatei;
extern platform::Text OutDatei;

// What the exit status tells.
enum class ExitStatus : int {
  kSuccess = 0,       // pages exchanged, or help asked for
  kStageFailed = 1,   // a stage ended in "Fehler!", or the failure report ran
  kRefused = 2,       // the arguments or the input file were refused
  kOutputBroken = 3,  // standard output could not be written, not even the report
};

// Becomes the process exit status when the run ends.
extern ExitStatus ExitCode;
