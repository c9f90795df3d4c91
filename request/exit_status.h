// What the exit status of a run tells.
#pragma once

namespace run {

enum class ExitStatus : int {
  kSuccess = 0,       // pages exchanged, or help or the version asked for
  kStageFailed = 1,   // a stage ended in "Fehler!", or the failure report ran
  kRefused = 2,       // the arguments or the input file were refused
  kOutputBroken = 3,  // standard output could not be written, not even the report
};

// How bad an outcome is, for a run of several books that ends with its worst:
// a refused book was left untouched, a failed stage may have left an output
// half made, and lost output leaves the user with nothing at all.
constexpr int Severity(ExitStatus status) {
  switch (status) {
    case ExitStatus::kSuccess:
      return 0;
    case ExitStatus::kRefused:
      return 1;
    case ExitStatus::kStageFailed:
      return 2;
    case ExitStatus::kOutputBroken:
      return 3;
  }
  return 3;
}

// The worse of two outcomes.
constexpr ExitStatus Worse(ExitStatus a, ExitStatus b) { return Severity(b) > Severity(a) ? b : a; }

}  // namespace run
