// What every stage of a run does alike: its work, whose failures end the
// stage and not the run, and the lines that complete its progress line when
// it failed.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "errors/exception.h"
#include "words/failure_reason.h"

namespace run {

// Completes the open progress line of a failed stage, after a beep, and
// names the file.
void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        std::u16string_view file_name);
// The same with the message whole.
void ReportStageFailure(console::Console& console, std::u16string_view message);
// The same for a stage whose work failed: after the message, one line
// "Grund: ..." that tells the cause `failure` kept, as `scene` lets it.
void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        const errors::CaughtFailure& failure, const FailureScene& scene);

// Does a stage's work; the failure of the program's family that ended it,
// a lack of memory included, or nothing where the work was done. The
// failure goes on as a value to the stage's report (the overload above),
// the one place that tells its cause.
template <typename Work>
std::optional<errors::CaughtFailure> StageWorkFailure(Work&& work) {
  try {
    errors::RaisingOutOfMemory(std::forward<Work>(work));
    return std::nullopt;
  } catch (const errors::Exception& failure) {
    return errors::KeptFailure(failure);
  }
}

}  // namespace run
