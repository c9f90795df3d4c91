#include "run/run_sequence.h"

#include <variant>
#include <vector>

#include "console/format.h"
#include "errors/exception.h"
#include "platform/platform.h"
#include "request/argument_check.h"
#include "request/beside_name.h"
#include "request/chosen_options.h"
#include "request/desktop_start.h"
#include "request/request.h"
#include "request/streams_to_keep_off.h"
#include "stages/book_info.h"
#include "stages/page_exchange.h"
#include "stages/send_to_entries.h"
#include "tables/table_library.h"
#include "words/failure_message.h"
#include "words/version.h"

namespace run {
namespace {

// The banner between two empty lines.
void ShowTitle(console::Console& console) {
  console.WriteLine(u"");
  console.ShowBanner(u"2012-2019", console::Format(u"V%s", {kProgramVersion}));
  console.WriteLine(u"");
}

// The report of a failure that no stage handled: a beep, an empty line (which
// also ends an open progress line) and the failure's class name and message.
void ReportFailure(console::Console& console, const errors::Exception& failure) {
  console.Beep();
  console.WriteLine(u"");
  console.WriteLine(console::Format(u"%s: %s", {failure.ClassName(), FailureMessage(failure)}));
}

// The program's name and version on one line, nothing else; raises
// InOutError when standard output cannot take it.
void ShowVersion(console::Console& console) {
  console.WriteRequestedLine(console::Format(u"%s %s", {kProgramName, kProgramVersion}));
  // Scripts read this line: it must be out, or the run is a failure.
  console.Flush();
}

ExitStatus Carry(console::Console& console, const ExchangeRequest& request) {
  return ExchangePages(console, request.names, request.order);
}

ExitStatus Carry(console::Console& console, const JoinRequest& request) {
  return ExchangeJoined(console, request.inputs, request.output, request.order);
}

ExitStatus Carry(console::Console& console, const ReportRequest& request) {
  return ShowBookInfo(console, request.input, request.book);
}

// Each of the books, one ordinary run after the other, an empty line between
// two: `carry_one` does one. A book refused does not stop the others, and a
// quiet run is quiet again for each book. Ends with the worst outcome.
template <typename CarryOne>
ExitStatus EachBook(console::Console& console, const std::vector<platform::Text>& inputs,
                    const CarryOne& carry_one) {
  ExitStatus worst = ExitStatus::kSuccess;
  bool first = true;
  for (const platform::Text& input : inputs) {
    console.ResumeQuiet();
    if (!first) console.WriteLine(u"");
    first = false;
    worst = Worse(worst, carry_one(input));
  }
  return worst;
}

ExitStatus Carry(console::Console& console, const ReportsRequest& request) {
  return EachBook(console, request.inputs, [&](const platform::Text& input) {
    const auto refused = CheckBook(console, {input, {}}, true);
    return refused ? *refused : ShowBookInfo(console, input, request.book);
  });
}

// Each book into an output beside it.
ExitStatus Carry(console::Console& console, const BesideRequest& request) {
  return EachBook(console, request.inputs, [&](const platform::Text& input) {
    const FileNames names{input, BesideName(input)};
    const auto refused = CheckBook(console, names, false);
    return refused ? *refused : ExchangePages(console, names, request.order);
  });
}

ExitStatus Carry(console::Console& console, const SendToRequest&) {
  return LaySendToEntries(console);
}

// Where the window closes with the program, the last line asks for Enter and
// the run waits for it. A console that cannot take the line is not waited on.
void KeepWindowOpen(console::Console& console, const ConsoleWindow& window) {
  try {
    errors::RaisingOutOfMemory([&] {
      if (!window.closes_with_program()) return;
      console.WriteRequestedLine(u"Weiter mit der Eingabetaste.");
      console.Flush();
      window.wait_for_enter();
    });
  } catch (const errors::Exception&) {
    // Nobody can read the line: there is nothing to wait for.
  }
}

}  // namespace

ExitStatus ExchangeMainSequence(console::Console& console) {
  const params::ParamList params = ProcessParameters();
  const RunOptions options =
      ReadStartOptions(params.Options(), params.Files(), OriginOfConsole(), params.TypedOptions());
  const StreamsToKeepOff keep_off =
      StreamsToKeepOffFor(FindStreamsAndFiles(params.Files(), options));
  if (keep_off.standard_output) console.UseStandardError();
  if (keep_off.standard_error) console.KeepOffStandardError();
  if (options.quiet) console.BeQuiet();
  const auto* reading = std::get_if<OptionReading>(&options.asked);
  // A request for the version is answered alone, without the banner.
  if (!reading) {
    ShowVersion(console);
    return ExitStatus::kSuccess;
  }
  ShowTitle(console);
  // The display tables are looked for in the system's folders, asked once.
  const tables::TableLibrary library(tables::TableLibrary::SystemFolders());
  const CheckedArguments checked =
      CheckArguments(console, params.Files(), *reading, library, MisuseScreenFor(options.quiet));
  const auto* request = std::get_if<Request>(&checked);
  if (!request) return std::get<ExitStatus>(checked);
  return std::visit([&](const auto& work) { return Carry(console, work); }, *request);
}

ExitStatus RunSequence(console::Console& console, const MainSequence& main_sequence,
                       const ConsoleWindow& window) {
  // Console modes on and critical errors silent while the run lasts.
  const platform::RunSettings settings;
  ExitStatus status = ExitStatus::kSuccess;
  bool reported = false;
  try {
    status = errors::RaisingOutOfMemory([&] { return main_sequence(console); });
  } catch (const errors::Exception& failure) {
    status = ExitStatus::kStageFailed;
    try {
      errors::RaisingOutOfMemory([&] { ReportFailure(console, failure); });
      reported = true;
    } catch (const errors::Exception&) {
      // Standard output cannot take even the report: end quietly.
      status = ExitStatus::kOutputBroken;
    }
  }
  // Bytes still buffered go out now. A redirected channel may hold the whole
  // report until here: when this last write fails, the report never got out.
  // Any other text that it loses changes nothing.
  if (!console.FlushAtExit() && reported) status = ExitStatus::kOutputBroken;
  KeepWindowOpen(console, window);
  return status;
}

}  // namespace run
