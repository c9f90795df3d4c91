#include "program/run_sequence.h"

#include <new>

#include "console/exception.h"
#include "console/format.h"
#include "console/konsole.h"
#include "platform/platform.h"
#include "program/argument_check.h"
#include "program/page_exchange.h"
#include "program/version.h"

namespace {

// The report of a failure that no stage handled: a beep, an empty line (which
// also ends an open progress line) and the failure's class name and message.
void ReportFailure(const Exception& failure) {
  Beep();
  WriteLine(u"");
  WriteLine(Format(u"%s: %s", {failure.ClassName(), failure.Message()}));
}

}  // namespace

void PrepareRun() {
  ExitCode = ExitStatus::kSuccess;
  InDatei.clear();
  OutDatei.clear();
  WriteLine(u"");
  ShowBanner(u"2012-2019", Format(u"V%s", {kProgramVersion}));
  WriteLine(u"");
}

void ExchangeMainSequence() {
  // A request for the version is answered alone, without the banner.
  if (VersionRequested()) {
    ShowVersion();
    return;
  }
  PrepareRun();
  if (CheckParameter()) RunExchange();
}

ExitStatus RunProgram(MainSequence main_sequence) {
  // Console modes on and critical errors silent while the run lasts.
  const platform::ConsoleSession session;
  bool reported = false;
  try {
    try {
      main_sequence();
    } catch (const std::bad_alloc&) {
      throw EOutOfMemory();
    }
  } catch (const Exception& failure) {
    ExitCode = ExitStatus::kStageFailed;
    try {
      ReportFailure(failure);
      reported = true;
    } catch (const Exception&) {
      // Standard output cannot take even the report: end quietly.
      ExitCode = ExitStatus::kOutputBroken;
    } catch (const std::bad_alloc&) {
      ExitCode = ExitStatus::kOutputBroken;
    }
  }
  // Bytes still buffered go out now. A redirected channel may hold the whole
  // report until here: when this last write fails, the report never got out.
  // Any other text that it loses changes nothing.
  if (!FlushKonsoleAtExit() && reported) ExitCode = ExitStatus::kOutputBroken;
  InDatei.clear();
  InDatei.shrink_to_fit();
  OutDatei.clear();
  OutDatei.shrink_to_fit();
  return ExitCode;
}
