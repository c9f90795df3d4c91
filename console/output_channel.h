// The channel that carries all text to standard output: converted to the
// channel's code page and passed on in blocks of 128 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace console {

// What stands behind standard output. The program uses the platform's; the
// tests use their own.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  virtual platform::OutputKind Kind() = 0;
  virtual std::uint32_t ConsoleCodePage() = 0;
  virtual std::uint32_t RedirectedCodePage() = 0;
  virtual std::string Encode(std::uint32_t code_page, platform::TextView text) = 0;
  // Writes all the bytes, as platform::WriteStream does: in one call of the
  // system on Windows, in as many as it takes on POSIX. A write that leaves
  // bytes out fails.
  virtual platform::ErrorCode Write(const char* data, std::size_t size) = 0;
};

class OutputChannel {
 public:
  static constexpr std::size_t kBufferSize = 128;

  explicit OutputChannel(OutputDevice& device) : device_(device) {}

  // Converts and buffers the text; on a console the buffered bytes go out at
  // once, on a redirected channel they wait until the buffer fills. Raises
  // InOutError when the channel cannot be opened or a write fails.
  void Write(platform::TextView text);

  // Writes what is still buffered, on a redirected channel too: before a beep
  // that goes to another stream, and at the end of the process. Returns the
  // error code of that write; kSuccess when it worked or nothing waited.
  platform::ErrorCode Flush();

 private:
  // Opens the channel on first use; returns false when the process has no
  // standard output.
  bool Open();
  platform::ErrorCode WriteBuffer();

  OutputDevice& device_;
  bool open_ = false;
  bool console_ = false;
  std::uint32_t code_page_ = 0;
  std::array<char, kBufferSize> buffer_{};
  std::size_t used_ = 0;
};

}  // namespace console
