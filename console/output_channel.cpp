/*
 * Turns text into bytes of a code page chosen by the kind of output and hands them to the device
 * through one fixed buffer. A write opens the channel on first use, encodes the whole text and
 * empties the buffer each time it fills. What is left then goes out at once on a console, and
 * otherwise waits for later text or a flush.
 */
#include "console/output_channel.h"

#include <algorithm>

#include "errors/exception.h"

namespace console {

void OutputChannel::Write(platform::TextView text) {
  if (text.empty()) return;
  if (!Open()) throw errors::InOutError(errors::FailureReason::kNoStandardOutput);

  const std::string bytes = device_.Encode(code_page_, text);
  platform::ErrorCode error = platform::ErrorCode::kSuccess;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const std::size_t take = std::min(rest.size(), kBufferSize - used_);
    std::copy_n(rest.data(), take, buffer_.data() + used_);
    used_ += take;
    rest.remove_prefix(take);
    if (used_ == kBufferSize) {
      error = WriteBuffer();
      // After a failed write the rest of the text is dropped.
      if (error != platform::ErrorCode::kSuccess) break;
    }
  }
  // A redirected channel keeps its short rest: 160 bytes send one block of 128 and leave 32
  // waiting.
  if (error == platform::ErrorCode::kSuccess && console_ && used_ > 0) error = WriteBuffer();
  errors::ThrowOnError(error);
}

platform::ErrorCode OutputChannel::Flush() {
  if (!open_ || used_ == 0) return platform::ErrorCode::kSuccess;
  return WriteBuffer();
}

bool OutputChannel::Open() {
  if (open_) return true;
  switch (device_.Kind()) {
    case platform::OutputKind::kMissing:
      // The channel stays closed, so the next write asks the device again.
      return false;
    case platform::OutputKind::kConsole:
      console_ = true;
      code_page_ = device_.ConsoleCodePage();
      break;
    case platform::OutputKind::kRedirected:
      console_ = false;
      code_page_ = device_.RedirectedCodePage();
      break;
  }
  open_ = true;
  return true;
}

platform::ErrorCode OutputChannel::WriteBuffer() {
  const std::size_t size = used_;
  used_ = 0;  // the buffer is empty after every write, whether it worked or not
  return device_.Write(buffer_.data(), size);
}

}  // namespace console
