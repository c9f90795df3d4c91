/*
 * Checks how RunSequence turns what a main sequence does into an exit status, written text and a
 * wait for Enter. Most tests pass in a small function as the main sequence and a kept output that
 * records what is written or fails on request, so each outcome can be brought about without files.
 * Each case gets a fresh output and console, and nothing written carries over to the next. The
 * last test runs the program's own main sequence on real files, with its arguments set through
 * InitProcess.
 */
#include "run/run_sequence.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "errors/exception.h"
#include "testing/kept_output.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

// Main sequences with one fixed outcome each: a status returned or an exception thrown.
ExitStatus Refuse(console::Console&) { return ExitStatus::kRefused; }
ExitStatus WriteAndSucceed(console::Console& console) {
  console.WriteLine(u"ok");
  return ExitStatus::kSuccess;
}
ExitStatus FailWithoutMemory(console::Console&) { throw errors::OutOfMemory(); }
// Unlike the sequence above, this throws a standard exception, which RunSequence's handler for
// errors::Exception would not catch. It passes only if the failure is turned into
// errors::OutOfMemory on the way.
ExitStatus FailToAllocate(console::Console&) { throw std::bad_alloc(); }
ExitStatus FailToWrite(console::Console&) {
  throw errors::InOutError(platform::ErrorCode::kDiskFull);
}

TEST(RunSequence, ExitStatusTellsTheOutcome) {
  struct Case {
    const char* what;
    ExitStatus (*sequence)(console::Console&);
    platform::OutputKind kind;
    bool output_fails;
    ExitStatus status;
    // Left empty, it means that only the status is checked.
    std::string report;  // the failure report's last line, if one got out
  };
  constexpr auto kRedirected = platform::OutputKind::kRedirected;
  // The last two cases differ in what is lost. Both outputs fail at the last write, but only the
  // loss of a failure report turns the status into kOutputBroken; a sequence that succeeded keeps
  // kSuccess.
  const Case cases[] = {
      {"the sequence's own status", Refuse, kRedirected, false, ExitStatus::kRefused, ""},
      {"success", WriteAndSucceed, kRedirected, false, ExitStatus::kSuccess, ""},
      {"failure report", FailWithoutMemory, kRedirected, false, ExitStatus::kStageFailed,
       "EOutOfMemory: Zu wenig Arbeitsspeicher"},
      {"a failed allocation is reported as one", FailToAllocate, kRedirected, false,
       ExitStatus::kStageFailed, "EOutOfMemory: Zu wenig Arbeitsspeicher"},
      {"failure of input or output", FailToWrite, kRedirected, false, ExitStatus::kStageFailed,
       "EInOutError: E/A-Fehler 112"},
      {"no standard output for the report", FailToWrite, platform::OutputKind::kMissing, false,
       ExitStatus::kOutputBroken, ""},
      {"report lost at the last write", FailWithoutMemory, kRedirected, true,
       ExitStatus::kOutputBroken, ""},
      {"other text lost at the last write changes nothing", WriteAndSucceed, kRedirected, true,
       ExitStatus::kSuccess, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::KeptOutput output;
    output.kind = c.kind;
    output.fail = c.output_fails;
    console::Console console(output);
    EXPECT_EQ(RunSequence(console, c.sequence), c.status);
    if (!c.report.empty()) {
      const std::string line_end(platform::kConsoleLineEnd.begin(),
                                 platform::kConsoleLineEnd.end());
      // The line end in front proves that the report starts a line of its own; without it, a
      // report glued to earlier text would pass too.
      EXPECT_TRUE(output.written.ends_with(line_end + c.report + line_end)) << output.written;
    }
  }
}

// A failure of input or output that no stage handles is reported by its
// class name and message: a few system errors in words, every other one by
// its number.
TEST(RunSequence, TheReportNamesEachFailureOfInputOrOutput) {
  using enum platform::ErrorCode;
  // The first four have a message in words, the others fall through to their number. That number
  // is shown as a signed 32-bit integer, so 0xFFFFFFFF reads -1.
  const std::pair<errors::InOutError, std::string> cases[] = {
      {errors::InOutError(kFileNotFound), "Datei nicht gefunden"},
      {errors::InOutError(kPathNotFound), "Ungültiger Dateiname"},
      {errors::InOutError(kTooManyOpenFiles), "Zu viele geöffnete Dateien"},
      {errors::InOutError(kAccessDenied), "Dateizugriff verweigert"},
      {errors::InOutError(kDiskFull), "E/A-Fehler 112"},
      // A number that Windows reports and the enumeration does not name.
      {errors::InOutError(platform::ErrorCode{38}), "E/A-Fehler 38"},
      {errors::InOutError(platform::ErrorCode{0xFFFFFFFF}), "E/A-Fehler -1"},
  };
  const std::string line_end(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  for (const auto& c : cases) {
    const errors::InOutError& failure = c.first;
    const std::string& message = c.second;
    SCOPED_TRACE(message);
    test_support::KeptOutput output;
    console::Console console(output);
    // The return type must be spelled out: a lambda that only throws would be deduced to return
    // void and would not convert to MainSequence.
    EXPECT_EQ(RunSequence(console, [&](console::Console&) -> ExitStatus { throw failure; }),
              ExitStatus::kStageFailed);
    EXPECT_TRUE(output.written.ends_with(line_end + "EInOutError: " + message + line_end))
        << output.written;
  }
}

// POSIX has no error mode: critical errors always fail silently there.
#if defined(_WIN32)
TEST(RunSequence, CriticalErrorsFailSilentlyDuringTheRunAndTheModeIsRestoredAfter) {
  // One sequence returns and the other throws, so the error mode is checked after both ways out of
  // a run.
  for (const MainSequence& failing : std::vector<MainSequence>{Refuse, FailWithoutMemory}) {
    test_support::KeptOutput output;
    console::Console console(output);
    // The mode found here is what must come back, whether or not the process already had critical
    // errors silent.
    const bool before = platform::CriticalErrorsFailSilently();
    bool silent_during_run = false;
    RunSequence(console, [&](console::Console& c) {
      // Read from inside the sequence, the only point where the test has control while the run's
      // settings are in force.
      silent_during_run = platform::CriticalErrorsFailSilently();
      return failing(c);
    });
    EXPECT_TRUE(silent_during_run);
    EXPECT_EQ(platform::CriticalErrorsFailSilently(), before);
  }
}
#endif

// The last line asks for Enter, and the run waits, only where the window
// closes with the program; a quiet run asks too, and a failure's report
// comes before the question.
TEST(RunSequence, AWindowThatClosesWithTheProgramWaitsForEnter) {
  const std::string line_end(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  const std::string question = "Weiter mit der Eingabetaste." + line_end;
  struct Case {
    const char* what;
    bool closes;
    bool quiet;
    ExitStatus (*sequence)(console::Console&);
    ExitStatus status;
    std::string written;
  };
  // The quiet case loses "ok" but keeps the question, which is written as a requested line. The
  // failure case starts with a line end because the report puts an empty line before its text.
  const Case cases[] = {
      {"started from a console", false, false, WriteAndSucceed, ExitStatus::kSuccess,
       "ok" + line_end},
      {"alone in its window", true, false, WriteAndSucceed, ExitStatus::kSuccess,
       "ok" + line_end + question},
      {"quiet", true, true, WriteAndSucceed, ExitStatus::kSuccess, question},
      {"after a failure", true, false, FailWithoutMemory, ExitStatus::kStageFailed,
       line_end + "EOutOfMemory: Zu wenig Arbeitsspeicher" + line_end + question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::KeptOutput output;
    console::Console console(output);
    if (c.quiet) console.BeQuiet();
    std::string written_before_wait;
    int waits = 0;
    const ConsoleWindow window{[&] { return c.closes; },
                               [&] {
                                 // A copy taken at the moment of the wait. Comparing only the
                                 // final output would not show whether the question was still
                                 // buffered while the user was expected to answer it.
                                 written_before_wait = output.written;
                                 ++waits;
                               }};
    EXPECT_EQ(RunSequence(console, c.sequence, window), c.status);
    EXPECT_EQ(output.written, c.written);
    EXPECT_EQ(waits, c.closes ? 1 : 0);
    // The question is out before the wait begins.
    if (c.closes) {
      EXPECT_EQ(written_before_wait, c.written);
    }
  }
}

TEST(RunSequence, AConsoleThatCannotTakeTheQuestionIsNotWaitedOn) {
  test_support::KeptOutput output;
  output.fail = true;
  console::Console console(output);
  int waits = 0;
  const ConsoleWindow window{[] { return true; }, [&] { ++waits; }};
  // The question's failure is swallowed after the status is settled: the sequence's kRefused
  // stands, and the wait that follows the flush is never reached.
  EXPECT_EQ(RunSequence(console, Refuse, window), ExitStatus::kRefused);
  EXPECT_EQ(waits, 0);
}

using RunSequenceOnFiles = test_support::TempFolderTest;

TEST_F(RunSequenceOnFiles, TheMainSequenceExchangesTheFilesOnTheCommandLine) {
  if (platform::kArgumentConvention == platform::ArgumentConvention::kWindows) {
    GTEST_SKIP() << "the Windows build reads its own command line, not argv";
  }
  // Two pages, "a" and "b", parted by one form feed.
  Write("in.brl", "a\fb");
  std::vector<std::string> args = {"seitentausch", PathOf("in.brl").string(),
                                   PathOf("out.brl").string()};
  // The pointers lead into the strings of args, so args must stay unchanged and alive for as long
  // as the arguments are read.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  // By convention argv ends with a null pointer that argc does not count: 3 arguments, 4 entries.
  argv.push_back(nullptr);
  platform::InitProcess(static_cast<int>(args.size()), argv.data());

  test_support::KeptOutput output;
  console::Console console(output);
  // With no sequence and no window passed, the defaults run: ExchangeMainSequence and the system's
  // own console window.
  EXPECT_EQ(RunSequence(console), ExitStatus::kSuccess);
  // The second page now comes first, ended by a CR LF that the input does not hold, and "a"
  // follows with the form feed.
  EXPECT_EQ(Read("out.brl"), "b\r\na\f");
}

}  // namespace
}  // namespace run
