// What the exit status of a run tells.
#pragma once

namespace run {

enum class ExitStatus : int {
  kSuccess = 0,  // the work done, or help or the version asked for
  // A stage failed: its progress line ended in "Fehler!", the report found a
  // book that does not fit the target format, the "Senden an" entries could
  // not be laid; or the failure report ran.
  kStageFailed = 1,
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
