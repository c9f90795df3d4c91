/*
 * Three forms of one report that build on each other: both that take a format end in the one that
 * beeps and writes "Fehler!", so the order of the lines is set in one place.
 */
#include "stages/stage_work.h"

#include "console/format.h"

namespace run {

void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        std::u16string_view file_name) {
  ReportStageFailure(console, console::Format(message_format, {file_name}));
}

void ReportStageFailure(console::Console& console, std::u16string_view message) {
  console.Beep();
  console.WriteLine(u"Fehler!");
  console.WriteLine(message);
}

void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        const errors::CaughtFailure& failure, const FailureScene& scene) {
  // The cause comes last, after the message naming the file.
  ReportStageFailure(console, message_format, scene.file_name);
  console.WriteLine(console::Format(u"Grund: %s", {FailureReasonText(failure, scene)}));
}

}  // namespace run
