#include "stages/stage_work.h"

#include "console/format.h"

namespace run {

void ReportStageFailure(console::Console& console, std::u16string_view message_format,
                        std::u16string_view file_name) {
  console.Beep();
  console.WriteLine(u"Fehler!");
  console.WriteLine(console::Format(message_format, {file_name}));
}

}  // namespace run
