// One run of the program from start to end.
#pragma once

#include "program/run_state.h"

// What a run does between its start and its end.
using MainSequence = void (*)();

// The program's own main sequence: PrepareRun, CheckParameter and, when the
// arguments pass, RunExchange; or, when the first option asks for the
// version, that alone.
void ExchangeMainSequence();

// Runs the main sequence inside a console session (console modes on,
// critical errors failing silently), reports a failure that no stage handled,
// writes what is still buffered for standard output and ends the session,
// which restores the error mode. Returns the exit status.
ExitStatus RunProgram(MainSequence main_sequence = ExchangeMainSequence);

// Exit code 0, both names empty, the banner between two empty lines.
void PrepareRun();
