#include "run/run_sequence.h"

#include <variant>

#include "console/format.h"
#include "errors/exception.h"
#include "platform/platform.h"
#include "request/argument_check.h"
#include "request/beside_name.h"
#include "stages/book_info.h"
#include "stages/page_exchange.h"
#include "stages/send_to_entries.h"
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

// Each book into an output beside it, one ordinary run after the other, an
// empty line between two; a book refused does not stop the others, and a
// quiet run is quiet again for each book. Ends with the worst outcome.
ExitStatus ExchangeEachBeside(console::Console& console, const Request& request) {
  ExitStatus worst = ExitStatus::kSuccess;
  bool first = true;
  for (const platform::Text& input : request.inputs) {
    console.ResumeQuiet();
    if (!first) console.WriteLine(u"");
    first = false;
    const FileNames names{input, BesideName(input)};
    const auto refused = CheckBook(console, names, false);
    worst = Worse(
        worst, refused ? *refused : ExchangePages(console, names, request.choices, request.format));
  }
  return worst;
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
  if (TextGoesToStandardError(params)) console.UseStandardError();
  if (QuietRequested(params)) console.BeQuiet();
  // A request for the version is answered alone, without the banner.
  if (VersionRequested(params)) {
    ShowVersion(console);
    return ExitStatus::kSuccess;
  }
  ShowTitle(console);
  CheckedArguments checked = CheckArguments(console, params);
  auto* request = std::get_if<Request>(&checked);
  if (!request) return std::get<ExitStatus>(checked);
  switch (request->work) {
    case Request::Work::kReport:
      return ShowBookInfo(console, request->names.input, request->format);
    case Request::Work::kBeside:
      return ExchangeEachBeside(console, *request);
    case Request::Work::kSendTo:
      return LaySendToEntries(console);
    case Request::Work::kExchange:
      break;
  }
  return ExchangePages(console, request->names, request->choices, request->format);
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
