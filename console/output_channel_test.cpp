/*
 * Checks when bytes leave the channel, in which code page, and what remains after a failure. Each
 * test builds a channel over a device that keeps its writes in memory, sets the kind of output or
 * the error the device returns, and then compares the recorded blocks. The device must be set to
 * its kind before the first text that isn't empty, because the channel asks for it on opening and
 * keeps the answer.
 */
#include "console/output_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/exception.h"
#include "testing/printers.h"

namespace console {
namespace {

// Standard output as a test sees it: every write is recorded.
class RecordingDevice : public OutputDevice {
 public:
  platform::OutputKind kind = platform::OutputKind::kRedirected;
  std::uint32_t console_code_page = platform::kUtf8CodePage;
  std::uint32_t redirected_code_page = 1252;
  // What each write returns. The bytes are recorded even when this is an error, so failed attempts
  // count in the list too.
  platform::ErrorCode fail_with = platform::ErrorCode::kSuccess;
  std::vector<std::string> writes;
  // Shows whether the channel has tried to open, since opening is what asks for the kind.
  int kind_queries = 0;

  platform::OutputKind Kind() override {
    ++kind_queries;
    return kind;
  }
  std::uint32_t ConsoleCodePage() override { return console_code_page; }
  std::uint32_t RedirectedCodePage() override { return redirected_code_page; }
  std::string Encode(std::uint32_t code_page, platform::TextView text) override {
    return platform::EncodeForDisplay(code_page, text);
  }
  platform::ErrorCode Write(const char* data, std::size_t size) override {
    writes.emplace_back(data, size);
    return fail_with;
  }
};

platform::Text Letters(std::size_t count) { return platform::Text(count, u'x'); }

TEST(OutputChannel, RedirectedOutputWaitsForFullBlocksOfTheBuffer) {
  RecordingDevice device;
  OutputChannel channel(device);

  channel.Write(Letters(100));
  // 100 bytes are fewer than the 128 of the buffer, so nothing has gone out yet.
  EXPECT_TRUE(device.writes.empty());

  channel.Write(Letters(60));
  ASSERT_EQ(device.writes.size(), 1u);
  // The second text adds 28 bytes to the waiting 100, which fills the block; its other 32 stay
  // until the flush.
  EXPECT_EQ(device.writes[0].size(), 128u);

  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);
  ASSERT_EQ(device.writes.size(), 2u);
  EXPECT_EQ(device.writes[1].size(), 32u);
}

TEST(OutputChannel, ConsoleOutputIsWrittenAtOnceInBlocksOfTheBuffer) {
  RecordingDevice device;
  device.kind = platform::OutputKind::kConsole;
  OutputChannel channel(device);

  channel.Write(Letters(300));
  ASSERT_EQ(device.writes.size(), 3u);
  EXPECT_EQ(device.writes[0].size(), 128u);
  EXPECT_EQ(device.writes[1].size(), 128u);
  // 300 is two full blocks of 128 and a rest of 44, which a console gets without a flush.
  EXPECT_EQ(device.writes[2].size(), 44u);

  channel.Write(u"\r\n");
  ASSERT_EQ(device.writes.size(), 4u);
  EXPECT_EQ(device.writes[3], "\r\n");
  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);
  // The console write left the buffer empty, so the flush succeeds without calling the device.
  EXPECT_EQ(device.writes.size(), 4u);
}

TEST(OutputChannel, CodePageFollowsTheKindOfOutput) {
  struct Case {
    platform::OutputKind kind;
    std::string bytes;
  };
  // The same letter is the one byte FC in code page 1252 and the two bytes C3 BC in UTF-8, so the
  // bytes tell which code page was taken.
  for (const Case& c : {Case{platform::OutputKind::kRedirected, "\xFC"},
                        Case{platform::OutputKind::kConsole, "\xC3\xBC"}}) {
    RecordingDevice device;
    device.kind = c.kind;
    OutputChannel channel(device);
    channel.Write(u"ü");
    EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);
    ASSERT_EQ(device.writes.size(), 1u);
    EXPECT_EQ(device.writes[0], c.bytes);
  }
}

TEST(OutputChannel, EmptyTextOpensNothingAndCannotFail) {
  RecordingDevice device;
  device.kind = platform::OutputKind::kMissing;
  OutputChannel channel(device);
  channel.Write(u"");
  // The empty text returns before the channel is opened, which is why even a missing output raises
  // nothing.
  EXPECT_EQ(device.kind_queries, 0);
  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);
}

TEST(OutputChannel, MissingStandardOutputFailsEachTime) {
  RecordingDevice device;
  device.kind = platform::OutputKind::kMissing;
  OutputChannel channel(device);
  // The second attempt shows that a failed opening isn't remembered as an open channel.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      channel.Write(u"a");
      FAIL() << "no failure";
    } catch (const errors::InOutError& e) {
      EXPECT_EQ(e.reason(), errors::FailureReason::kNoStandardOutput);
    }
  }
  EXPECT_TRUE(device.writes.empty());
}

TEST(OutputChannel, FailedWriteRaisesItsCodeAndDropsTheRestOfTheText) {
  RecordingDevice device;
  device.fail_with = platform::ErrorCode::kDiskFull;
  OutputChannel channel(device);

  try {
    channel.Write(Letters(300));
    FAIL() << "no failure";
  } catch (const errors::InOutError& e) {
    EXPECT_EQ(e.error_code(), platform::ErrorCode::kDiskFull);
  }
  // Only the first 128 letters reached the device; the other 172 were never put into the buffer.
  EXPECT_EQ(device.writes.size(), 1u);
  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);  // nothing left over

  // The next text tries the channel afresh.
  device.fail_with = platform::ErrorCode::kSuccess;
  // Exactly one full block goes out without a flush. Had letters of the failed text stayed behind,
  // the block would have filled earlier and left a rest.
  channel.Write(Letters(128));
  EXPECT_EQ(device.writes.size(), 2u);
}

TEST(OutputChannel, FailedFlushIsReportedWithItsCode) {
  RecordingDevice device;
  OutputChannel channel(device);
  channel.Write(u"abc");
  device.fail_with = platform::ErrorCode::kBrokenPipe;
  // The error comes back as a value here, where a write would raise it.
  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kBrokenPipe);
  EXPECT_EQ(channel.Flush(), platform::ErrorCode::kSuccess);  // the lost bytes are not tried again
}

}  // namespace
}  // namespace console
