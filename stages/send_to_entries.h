// The entries under "Senden an" (the user's Send To folder), through which
// Explorer hands the selected files to the program without a console.
#pragma once

#include <functional>

#include "console/console.h"
#include "platform/platform.h"
#include "request/exit_status.h"

namespace run {

// What the entries are made with: the system's own services by default.
struct SendToShell {
  std::function<platform::Text()> folder = platform::SendToFolder;
  std::function<platform::Text()> program = platform::ExecutablePath;
  std::function<platform::ErrorCode(platform::TextView link, platform::TextView target,
                                    platform::TextView arguments,
                                    platform::TextView working_folder)>
      create_shortcut = platform::CreateShortcut;
};

// Creates or replaces the two shortcuts in the Send To folder: "Seiten
// tauschen" starts the program with the outputs beside their inputs, "Buch
// prüfen" with the report; each starts in the program's folder. Says what it
// did in one line per entry: kSuccess. Where there is no Send To folder or a
// shortcut cannot be made: a beep, the reason, kStageFailed.
ExitStatus LaySendToEntries(console::Console& console, const SendToShell& shell = {});

}  // namespace run
