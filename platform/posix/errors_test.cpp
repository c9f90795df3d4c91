// Failures the system reports, as the error codes the messages name. Those of
// opening and writing files are in files_test.cpp and file_test.cpp.
#include "platform/posix/errors.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/io.h"
#include "testing/output_file.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::posix {
namespace {

TEST(PosixErrorsTest, AWriteToAPipeWhoseReaderHasGoneIsABrokenPipe) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction saved {};
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &saved), 0);
  int ends[2] = {-1, -1};
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  std::size_t done = 0;
  EXPECT_EQ(WriteAll(ends[1], "x", 1, done), ErrorCode::kBrokenPipe);
  EXPECT_EQ(done, 0u);
  close(ends[1]);
  sigaction(SIGPIPE, &saved, nullptr);
}

TEST(PosixErrorsTest, ANameTooLongIsTooLong) {
  test_support::TempFolder folder;
  File file;
  EXPECT_EQ(file.Open(folder.NameOf(std::string(300, 'n'))), ErrorCode::kFileNameTooLong);
}

// A FIFO that no one reads fails its write open at once; a device without
// its hardware says so; a read-only file system is a protected drive; a
// file beyond the largest the system allows is too large, not a full disk.
TEST(PosixErrorsTest, WhatTheOutputsOpenMeets) {
  test_support::TempFolder folder;
  const std::string fifo = folder.PathOf("fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  File output;
  EXPECT_EQ(test_support::OpenForWriting(output, folder.NameOf("fifo")),
            ErrorCode::kPipeNotConnected);
  EXPECT_EQ(ErrorFromErrno(ENXIO, ErrorCode::kWriteFault), ErrorCode::kDeviceNotConnected);
  EXPECT_EQ(ErrorFromErrno(ENODEV, ErrorCode::kWriteFault), ErrorCode::kDeviceNotConnected);
  EXPECT_EQ(ErrorFromErrno(EROFS, ErrorCode::kWriteFault), ErrorCode::kWriteProtect);
  EXPECT_EQ(ErrorFromErrno(EFBIG, ErrorCode::kWriteFault), ErrorCode::kFileTooLarge);
}

TEST(PosixErrorsTest, NoDescriptorLeftIsTooManyOpenFiles) {
  test_support::TempFolder folder;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // No more descriptors than the standard three.
  rlimit low = saved;
  low.rlim_cur = 3;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  ReachedOutput reached;
  const ErrorCode error = reached.Open(folder.NameOf("new.brl"));
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(error, ErrorCode::kTooManyOpenFiles);
}

// A failure without a code of its own is the one the caller names for it.
TEST(PosixErrorsTest, OtherFailuresTakeTheCallersCode) {
  EXPECT_EQ(ErrorFromErrno(EIO, ErrorCode::kReadFault), ErrorCode::kReadFault);
  EXPECT_EQ(ErrorFromErrno(EIO, ErrorCode::kWriteFault), ErrorCode::kWriteFault);
}

}  // namespace
}  // namespace platform::posix
