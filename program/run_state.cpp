/*
 * Defines the state that the stages share; PrepareRun resets it.
 */
#include "program/run_state.h"

platform::Text InDatei;
platform::Text OutDatei;
ExitStatus ExitCode = ExitStatus::kSuccess;
