// Standard output for tests of the console and the run: it keeps the bytes
// it is given, or fails every write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/output_channel.h"
#include "platform/platform.h"

namespace test_support {

// UTF-8 whether it is a console or redirected, as on POSIX.
class KeptOutput : public console::OutputDevice {
 public:
  platform::OutputKind kind = platform::OutputKind::kRedirected;
  bool fail = false;    // every write fails with kDiskFull
  std::string written;  // what the writes gave, in order

  platform::OutputKind Kind() override { return kind; }
  std::uint32_t ConsoleCodePage() override { return platform::kUtf8CodePage; }
  std::uint32_t RedirectedCodePage() override { return platform::kUtf8CodePage; }
  std::string Encode(std::uint32_t code_page, platform::TextView text) override;
  platform::ErrorCode Write(const char* data, std::size_t size) override;
};

}  // namespace test_support
