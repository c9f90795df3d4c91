// Opening what is not a plain file, standard input, and the errors of the
// POSIX open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/platform.h"
#include "platform/posix/redirection_for_tests.h"
#include "testing/output_file.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::posix {
namespace {

ErrorCode WriteText(File& file, std::string_view text) {
  const std::string_view slices[] = {text};
  return file.WriteAll(slices);
}

// A blocking open would wait here for a reader. The output's first step
// takes no side of the FIFO; only the open for writing finds that no one
// reads.
TEST(PosixFileTest, FifoWithoutAReaderIsRefusedAtOnce) {
  test_support::TempFolder folder;
  ASSERT_EQ(mkfifo(folder.PathOf("fifo").c_str(), 0666), 0);
  ReachedOutput reached;
  ASSERT_EQ(reached.Open(folder.NameOf("fifo")), ErrorCode::kSuccess);
  EXPECT_TRUE(reached.IsStream());
  File file;
  EXPECT_NE(reached.MakeWritable(file), ErrorCode::kSuccess);
  EXPECT_FALSE(file.IsOpen());
}

// Reads to the end of a stream, in order.
std::string ReadToEnd(File& file) {
  std::string bytes;
  char block[4];
  for (std::size_t done = 1; done > 0;) {
    EXPECT_EQ(file.Read(block, sizeof block, done), ErrorCode::kSuccess);
    if (::testing::Test::HasFailure()) break;
    bytes.append(block, done);
  }
  return bytes;
}

// The input's open waits for the FIFO's writer, as every reader does, and
// reads what it writes to its end.
TEST(PosixFileTest, FifoIsReadAsAStreamFromItsWriter) {
  test_support::TempFolder folder;
  const std::string path = folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  std::thread writer([&path] {
    const int descriptor = open(path.c_str(), O_WRONLY);  // waits for the reader
    if (descriptor < 0) return;
    (void)!write(descriptor, "A\fB", 3);
    close(descriptor);
  });
  File file;
  const ErrorCode opened = file.Open(folder.NameOf("fifo"));
  writer.join();
  ASSERT_EQ(opened, ErrorCode::kSuccess);
  EXPECT_TRUE(file.IsStream());
  EXPECT_EQ(ReadToEnd(file), "A\fB");
}

TEST(PosixFileTest, FifoWithAReaderIsWrittenAsAStream) {
  test_support::TempFolder folder;
  ASSERT_EQ(mkfifo(folder.PathOf("fifo").c_str(), 0666), 0);
  const int reader = open(folder.PathOf("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, folder.NameOf("fifo")), ErrorCode::kSuccess);
  EXPECT_TRUE(file.IsStream());
  EXPECT_EQ(WriteText(file, "abc"), ErrorCode::kSuccess);
  char received[4] = {};
  EXPECT_EQ(read(reader, received, sizeof received), 3);
  EXPECT_STREQ(received, "abc");
  close(reader);
}

TEST(PosixFileTest, CharacterDeviceIsAStream) {
  File file;
  ASSERT_EQ(file.Open(u"/dev/null"), ErrorCode::kSuccess);
  EXPECT_TRUE(file.IsStream());
  EXPECT_EQ(ReadToEnd(file), "");
  ASSERT_EQ(test_support::OpenForWriting(file, u"/dev/null"), ErrorCode::kSuccess);
  EXPECT_TRUE(file.IsStream());
  EXPECT_EQ(WriteText(file, "abc"), ErrorCode::kSuccess);
  EXPECT_NE(file.Truncate(0), ErrorCode::kSuccess);  // a device is no file to empty
}

TEST(PosixFileTest, FullDeviceReportsDiskFull) {
  File file;
  if (test_support::OpenForWriting(file, u"/dev/full") != ErrorCode::kSuccess) {
    GTEST_SKIP() << "no /dev/full";
  }
  EXPECT_EQ(WriteText(file, "abc"), ErrorCode::kDiskFull);
}

TEST(PosixFileTest, FileInThePlaceOfAFolder) {
  test_support::TempFolder folder;
  folder.Write("in.brl", "x");
  File file;
  EXPECT_EQ(file.Open(folder.NameOf("in.brl/x")), ErrorCode::kPathNotFound);
  ReachedOutput reached;
  EXPECT_EQ(reached.Open(folder.NameOf("in.brl/x")), ErrorCode::kPathNotFound);
}

TEST(PosixFileTest, DanglingLinkIsAMissingFile) {
  test_support::TempFolder folder;
  ASSERT_EQ(symlink("missing.brl", folder.PathOf("link").c_str()), 0);
  File file;
  EXPECT_EQ(file.Open(folder.NameOf("link")), ErrorCode::kFileNotFound);
  ASSERT_EQ(symlink("missing", folder.PathOf("folder link").c_str()), 0);
  EXPECT_EQ(file.Open(folder.NameOf("folder link/in.brl")), ErrorCode::kPathNotFound);
}

// A link that leads nowhere as the output: the file is made where it points,
// as the system's own create does.
TEST(PosixFileTest, OutputThroughALinkThatLeadsNowhere) {
  test_support::TempFolder folder;
  ASSERT_EQ(symlink("target.brl", folder.PathOf("link").c_str()), 0);
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, folder.NameOf("link")), ErrorCode::kSuccess);
  EXPECT_EQ(WriteText(file, "abc"), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_EQ(folder.Read("target.brl"), "abc");
}

// A new output, written in place or made as a replacement, gets the rights
// of a new file.
TEST(PosixFileTest, NewFileHonoursTheUmask) {
  test_support::TempFolder folder;
  const mode_t old_mask = umask(022);
  File in_place;
  EXPECT_EQ(test_support::OpenForWriting(in_place, folder.NameOf("in place.brl")),
            ErrorCode::kSuccess);
  ReachedOutput reached;
  ASSERT_EQ(reached.Open(folder.NameOf("replaced.brl")), ErrorCode::kSuccess);
  platform::WritableOutput replaced;
  ASSERT_EQ(reached.MakeWritable(replaced), ErrorCode::kSuccess);
  ASSERT_TRUE(std::holds_alternative<platform::OutputReplacement>(replaced));
  EXPECT_EQ(std::get<platform::OutputReplacement>(replaced).Commit(), ErrorCode::kSuccess);
  umask(old_mask);
  for (const char* name : {"in place.brl", "replaced.brl"}) {
    struct stat status {};
    ASSERT_EQ(stat(folder.PathOf(name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_mode & 0777, 0644u) << name;
  }
}

// Opens standard input with `descriptor` standing in for it.
ErrorCode OpenAsStandardInput(int descriptor, File& file) {
  const Redirection redirected(STDIN_FILENO, descriptor);
  return file.OpenStandardInput();
}

std::string ReadWhole(File& file) {
  std::string bytes(16, '\0');
  std::size_t done = 0;
  EXPECT_EQ(file.ReadAt(0, bytes.data(), bytes.size(), done), ErrorCode::kSuccess);
  bytes.resize(done);
  return bytes;
}

std::optional<StandardInputStatus> StatusAsStandardInput(int descriptor) {
  const Redirection redirected(STDIN_FILENO, descriptor);
  return StatusOfStandardInput();
}

// A regular file on standard input is read from where it stands to its end,
// in order and by position, and standard input stays where it stood.
TEST(PosixFileTest, StandardInputThatIsAFileIsReadFromWhereItStands) {
  test_support::TempFolder folder;
  folder.Write("in.brl", "xyA\fB");
  const int regular = open(folder.PathOf("in.brl").c_str(), O_RDONLY);
  ASSERT_GE(regular, 0);
  ASSERT_EQ(lseek(regular, 2, SEEK_SET), 2);
  const std::optional<StandardInputStatus> status = StatusAsStandardInput(regular);
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->stream);
  EXPECT_EQ(status->remaining, 3);
  EXPECT_EQ(status->identity, IdentityOf(folder.NameOf("in.brl")));
  File file;
  ASSERT_EQ(OpenAsStandardInput(regular, file), ErrorCode::kSuccess);
  EXPECT_FALSE(file.IsStream());
  EXPECT_EQ(ReadWhole(file), "A\fB");
  EXPECT_EQ(ReadToEnd(file), "A\fB");
  FileStamp stamp;
  ASSERT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  EXPECT_EQ(stamp.identity, status->identity);
  EXPECT_EQ(stamp.size, 3);
  EXPECT_EQ(lseek(regular, 0, SEEK_CUR), 2);
  close(regular);
}

// A pipe on standard input is a stream, read once in order; a pipe that
// someone made non-blocking is waited for until its writer has written.
TEST(PosixFileTest, StandardInputThatIsAPipeIsAStreamWaitedFor) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK), 0);
  const std::optional<StandardInputStatus> status = StatusAsStandardInput(pipe_ends[0]);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->stream);
  File file;
  ASSERT_EQ(OpenAsStandardInput(pipe_ends[0], file), ErrorCode::kSuccess);
  close(pipe_ends[0]);
  EXPECT_TRUE(file.IsStream());
  std::thread writer([end = pipe_ends[1]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    (void)!write(end, "C\fD", 3);
    close(end);
  });
  const std::string read = ReadToEnd(file);
  writer.join();
  EXPECT_EQ(read, "C\fD");
}

// Standard output is a stream unless it is a regular file, which is written
// where it stands: at its position, or at its end where it appends.
TEST(PosixFileTest, StandardOutputIsWrittenWhereItStands) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  {
    const Redirection redirected(STDOUT_FILENO, pipe_ends[1]);
    File file;
    ASSERT_EQ(file.OpenStandardOutput(), ErrorCode::kSuccess);
    EXPECT_TRUE(file.IsStream());
    EXPECT_TRUE(IdentityOf(StandardStream::kOutput).has_value());
  }
  close(pipe_ends[0]);
  close(pipe_ends[1]);

  test_support::TempFolder folder;
  folder.Write("log.txt", "0123456789");
  for (const auto& [flags, start] : {std::pair{O_WRONLY, 4}, std::pair{O_WRONLY | O_APPEND, 10}}) {
    const int log = open(folder.PathOf("log.txt").c_str(), flags);
    ASSERT_GE(log, 0);
    ASSERT_EQ(lseek(log, 4, SEEK_SET), 4);
    const Redirection redirected(STDOUT_FILENO, log);
    close(log);
    File file;
    ASSERT_EQ(file.OpenStandardOutput(), ErrorCode::kSuccess);
    EXPECT_FALSE(file.IsStream());
    std::int64_t position = -1;
    EXPECT_EQ(file.WritePosition(position), ErrorCode::kSuccess);
    EXPECT_EQ(position, start) << flags;
    EXPECT_EQ(IdentityOf(StandardStream::kOutput), IdentityOf(folder.NameOf("log.txt")));
  }
}

}  // namespace
}  // namespace platform::posix
