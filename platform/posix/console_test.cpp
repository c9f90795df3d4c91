// Standard output and the beep, with the standard descriptors redirected for
// the length of a test. Results are checked after the redirection has ended,
// so that a failure report reaches the real standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/posix/redirection_for_tests.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::posix {
namespace {

const std::string kMebibyte = [] {
  std::string bytes(1 << 20, '\0');
  // The term i / 251 keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256
  // is 1792 + 1, which is 1 after the cast. A lost or doubled piece of that length therefore shows
  // in a comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}();

TEST(PosixConsoleTest, RedirectedToAFile) {
  test_support::TempFolder folder;
  const int out = open(folder.PathOf("out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(out, 0);
  OutputKind kind{};
  ErrorCode error = ErrorCode::kSuccess;
  {
    Redirection redirection(STDOUT_FILENO, out);
    kind = StreamKind(StandardStream::kOutput);
    error = WriteStream(StandardStream::kOutput, kMebibyte.data(), kMebibyte.size());
  }
  close(out);
  EXPECT_EQ(kind, OutputKind::kRedirected);
  EXPECT_EQ(error, ErrorCode::kSuccess);
  EXPECT_EQ(folder.Read("out"), kMebibyte);
}

TEST(PosixConsoleTest, NonBlockingPipeLosesNothing) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // A mebibyte is more than a pipe holds by default, so a write can find it full and fail with
  // EAGAIN. WriteStream then has to wait and go on from the bytes already taken.
  ASSERT_EQ(fcntl(ends[1], F_SETFL, O_NONBLOCK), 0);
  std::string received;
  // The pipe must be drained while the write runs; without a reader at work, the writer would wait
  // for room forever.
  std::thread reader([&] {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(ends[0], buffer, sizeof buffer)) > 0) received.append(buffer, count);
  });
  ErrorCode error = ErrorCode::kSuccess;
  {
    Redirection redirection(STDOUT_FILENO, ends[1]);
    error = WriteStream(StandardStream::kOutput, kMebibyte.data(), kMebibyte.size());
    // The reader sees the end of the data only when no write end is open. This one is closed here
    // and the one on standard output goes with the redirection, so the join has to come after this
    // block.
    close(ends[1]);
  }
  reader.join();
  close(ends[0]);
  EXPECT_EQ(error, ErrorCode::kSuccess);
  EXPECT_EQ(received.size(), kMebibyte.size());
  // Compared inside EXPECT_TRUE, so that a mismatch does not print the contents.
  EXPECT_TRUE(received == kMebibyte);
}

TEST(PosixConsoleTest, PipeWithoutReaderIsAnErrorNotASignal) {
  // By default SIGPIPE ends the process at the write, before any error could be returned, so this
  // call has to come first.
  InitProcess(0, nullptr);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  ErrorCode error = ErrorCode::kSuccess;
  {
    Redirection redirection(STDOUT_FILENO, ends[1]);
    error = WriteStream(StandardStream::kOutput, "lost", 4);
  }
  close(ends[1]);
  EXPECT_EQ(error, ErrorCode::kBrokenPipe);
}

TEST(PosixConsoleTest, MissingStandardOutput) {
  OutputKind kind{};
  ErrorCode error = ErrorCode::kSuccess;
  {
    // With no descriptor behind standard output, StreamKind answers kMissing before it asks
    // isatty. The write's exact error is left open below; it must only not be a success.
    Redirection redirection(STDOUT_FILENO, -1);
    kind = StreamKind(StandardStream::kOutput);
    error = WriteStream(StandardStream::kOutput, "lost", 4);
  }
  EXPECT_EQ(kind, OutputKind::kMissing);
  EXPECT_NE(error, ErrorCode::kSuccess);
}

TEST(PosixConsoleTest, TerminalIsTheConsole) {
  // O_NOCTTY, here and at the other end, keeps the pseudo-terminal from becoming the controlling
  // terminal of the test process.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminal";
  }
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  OutputKind kind{};
  {
    Redirection redirection(STDOUT_FILENO, terminal);
    kind = StreamKind(StandardStream::kOutput);
  }
  close(terminal);
  close(master);
  EXPECT_EQ(kind, OutputKind::kConsole);
}

TEST(PosixConsoleTest, BeepIsOneBellOnStandardError) {
  test_support::TempFolder folder;
  const int err = open(folder.PathOf("err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(err, 0);
  {
    Redirection redirection(STDERR_FILENO, err);
    MessageBeep();
  }
  close(err);
  // The whole file is compared, so a second bell or a line end after it would fail too.
  EXPECT_EQ(folder.Read("err"), "\a");
}

}  // namespace
}  // namespace platform::posix
