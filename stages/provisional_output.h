// An output that does not survive a failed save, as a compiler's output file
// is deleted unless the compiler keeps it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace run {

// From the moment it is made until Keep(), a regular-file output is cut back
// to where the save began: when the object goes without Keep() (a failure
// passing through), and at once when the process is interrupted, which then
// ends as the interruption would have. A stream keeps what it was sent: it
// cannot be taken back.
class ProvisionalOutput {
 public:
  // Raises InOutError when the file cannot tell where the save begins.
  explicit ProvisionalOutput(platform::File& output);
  ~ProvisionalOutput();
  ProvisionalOutput(const ProvisionalOutput&) = delete;
  ProvisionalOutput& operator=(const ProvisionalOutput&) = delete;

  // The save is complete: the output stays as it is.
  void Keep();

 private:
  platform::File& output_;
  std::int64_t start_ = 0;
  bool kept_ = false;
  std::optional<platform::CutOnInterruption> cut_on_interruption_;
};

}  // namespace run
