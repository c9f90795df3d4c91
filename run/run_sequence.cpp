#include "run/run_sequence.h"

#include <variant>

#include "console/format.h"
#include "errors/exception.h"
#include "platform/platform.h"
#include "run/argument_check.h"
#include "run/book_info.h"
#include "run/failure_message.h"
#include "run/page_exchange.h"
#include "run/version.h"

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
  if (request->work == Request::Work::kReport) {
    return ShowBookInfo(console, request->names.input);
  }
  return ExchangePages(console, request->names, request->choices);
}

ExitStatus RunSequence(console::Console& console, const MainSequence& main_sequence) {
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
  return status;
}

}  // namespace run
