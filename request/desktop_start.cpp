/*
 * Settles what a start asks for before the argument check sees it: the console's origin decides
 * whether ReadOptions has the last word.
 */
#include "request/desktop_start.h"

#include <variant>

namespace run {

ConsoleOrigin OriginOfConsole() {
  return platform::ConsoleClosesWithProgram() ? ConsoleOrigin::kOwnWindow
                                              : ConsoleOrigin::kThereBefore;
}

RunOptions ReadStartOptions(std::span<const platform::Text> options,
                            std::span<const platform::Text> files, ConsoleOrigin origin,
                            std::span<const params::TypedOption> typed) {
  if (origin == ConsoleOrigin::kThereBefore) return ReadOptions(options, typed);
  // Only a start without options gets defaults: /L with two names goes through ReadOptions and
  // stays an ordinary exchange.
  if (options.empty()) {
    RunOptions run_options;
    if (files.empty()) {
      run_options.asked = OptionReading{DesktopHelpAsked{}};
    } else {
      ChosenOptions beside;
      beside.beside = true;
      run_options.asked = OptionReading{beside};
    }
    return run_options;
  }
  RunOptions read = ReadOptions(options, typed);
  auto* const reading = std::get_if<OptionReading>(&read.asked);
  auto* const chosen = reading ? std::get_if<ChosenOptions>(reading) : nullptr;
  // Set whatever the number of files; the argument check still makes one book a single report.
  if (chosen && chosen->report) chosen->report_each = true;
  return read;
}

}  // namespace run
