// What every stage of a run does alike: its work, whose failures end the
// stage and not the run, and the lines that complete its progress line when
// it failed.
#pragma once

#include <string_view>
#include <utility>

#include "console/console.h"
#include "errors/exception.h"

namespace run {

// Completes the open progress line of a failed stage, after a beep, and
// names the file.
void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        std::u16string_view file_name);
// The same with the message whole.
void ReportStageFailure(console::Console& console, std::u16string_view message);

// Does a stage's work; false when a failure of the program's family ended
// it, a lack of memory included. This is the one place where a stage drops
// the cause of its failure: the message the stage shows after "Fehler!" is
// fixed and names the file, never the cause.
template <typename Work>
bool StageWorkDone(Work&& work) {
  try {
    errors::RaisingOutOfMemory(std::forward<Work>(work));
    return true;
  } catch (const errors::Exception&) {
    return false;
  }
}

}  // namespace run
