#include "program/run_sequence.h"

#include <gtest/gtest.h>

#include "console/exception.h"
#include "testing/temp_folder.h"

namespace {

// Whether critical errors failed silently while the main sequence ran.
bool silent_during_run = false;

void RecordErrorMode() { silent_during_run = platform::CriticalErrorsFailSilently(); }

void FailWithoutMemory() {
  RecordErrorMode();
  throw EOutOfMemory();
}

void Refuse() {
  RecordErrorMode();
  // Returns normally, so this status must come through unchanged; after the throw above,
  // RunProgram sets kStageFailed itself.
  ExitCode = ExitStatus::kRefused;
}

// Runs the program as if started with these arguments.
ExitStatus RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), "seitentausch");
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must not change from here on.
  for (std::string& arg : args) argv.push_back(arg.data());
  // Ends the array as main's argv does, uncounted: two file names give a count of 3 and four
  // pointers.
  argv.push_back(nullptr);
  platform::InitProcess(static_cast<int>(args.size()), argv.data());
  return RunProgram();
}

TEST(RunProgram, CriticalErrorsFailSilentlyDuringTheRunAndTheModeIsRestoredAfter) {
  struct Case {
    const char* what;
    MainSequence sequence;
    ExitStatus status;
  };
  const Case cases[] = {
      {"refusal", Refuse, ExitStatus::kRefused},
      {"failure report", FailWithoutMemory, ExitStatus::kStageFailed},
  };
  for (const Case& c : cases) {
    const std::uint32_t before = platform::ProcessErrorMode();
    // Cleared so that the previous case cannot make this one pass.
    silent_during_run = false;
    EXPECT_EQ(RunProgram(c.sequence), c.status) << c.what;
    EXPECT_TRUE(silent_during_run) << c.what;
    EXPECT_EQ(platform::ProcessErrorMode(), before) << c.what;
  }
}

using RunProgramOnFiles = TempFolderTest;

TEST_F(RunProgramOnFiles, ErrorModeIsRestoredAfterAnExchange) {
  if (platform::kArgumentConvention == platform::ArgumentConvention::kWindows) {
    GTEST_SKIP() << "the Windows build reads its own command line, not argv";
  }
  Write("in.brl", "a\f\r\nb");

  const std::uint32_t before = platform::ProcessErrorMode();
  EXPECT_EQ(RunWith({PathOf("in.brl").string(), PathOf("out.brl").string()}), ExitStatus::kSuccess);
  EXPECT_EQ(platform::ProcessErrorMode(), before);
  EXPECT_FALSE(platform::CriticalErrorsFailSilently());
  EXPECT_TRUE(Exists("out.brl"));
}

}  // namespace
