// The German words for the program's failures, as the failure report and
// the stages show them.
#pragma once

#include "errors/exception.h"
#include "platform/platform.h"

namespace run {

// The message for a failure: its own words for a few system errors and for
// the lack of memory, "E/A-Fehler" and a number for every other failure of
// input or output. Never fails but for memory.
platform::Text FailureMessage(const errors::Exception& failure);

}  // namespace run
