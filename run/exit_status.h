// What the exit status of a run tells.
#pragma once

namespace run {

enum class ExitStatus : int {
  kSuccess = 0,       // pages exchanged, or help or the version asked for
  kStageFailed = 1,   // a stage ended in "Fehler!", or the failure report ran
  kRefused = 2,       // the arguments or the input file were refused
  kOutputBroken = 3,  // standard output could not be written, not even the report
};

}  // namespace run
