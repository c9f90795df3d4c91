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

}  // namespace run
