// The German words for why a stage's work failed: the line after the
// stage's own message ("Grund: ..."), told from the error the system gave
// and from what the stage knows of the file, never guessed.
#pragma once

#include <cstdint>

#include "errors/exception.h"
#include "platform/platform.h"

namespace run {

// What the stage whose work failed knows of the file, beside the error.
struct FailureScene {
  enum class Stage : std::uint8_t { kLoad, kSave };
  Stage stage = Stage::kLoad;
  // The file as the stage's message names it: the input of a load, the
  // output of a save.
  platform::TextView file_name;
  // The save's output name reached no file: the save was to make it.
  bool new_file = false;
};

// The reason for `failure` in the stage `scene` tells, without "Grund: ":
// a sentence of its own for the errors whose meaning is known, else the
// system's code as a number ("Systemfehler 28"). Never fails but for memory.
platform::Text FailureReasonText(const errors::CaughtFailure& failure, const FailureScene& scene);

}  // namespace run
