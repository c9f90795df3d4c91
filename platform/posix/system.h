// Internal to platform/posix/: what every file of the POSIX layer shares
// about the system's handles (the Windows side: platform/win32/system.h).
#pragma once

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "platform/platform.h"

namespace platform::posix {

// A file descriptor, closed by the destructor unless it is released.
class UniqueDescriptor {
 public:
  explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~UniqueDescriptor() {
    if (IsValid()) close(descriptor_);
  }
  UniqueDescriptor(const UniqueDescriptor&) = delete;
  UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

  bool IsValid() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};

// The descriptor of a standard stream (the Windows side: HandleOf).
constexpr int DescriptorOf(StandardStream stream) {
  switch (stream) {
    case StandardStream::kInput:
      return 0;
    case StandardStream::kOutput:
      return 1;
    case StandardStream::kError:
      return 2;
  }
  return 2;
}

// Calls `function` with `arguments` again for as long as it fails (-1) only
// because a signal interrupted it (EINTR), and returns its last result.
template <typename Function, typename... Arguments>
auto RetryAfterSignal(Function function, Arguments... arguments) {
  decltype(function(arguments...)) result;
  do {
    result = function(arguments...);
  } while (result == -1 && errno == EINTR);
  return result;
}

// True for a standard descriptor that was closed when the process started
// (InitProcess keeps it taken since, by a file that fails every read and
// write).
bool WasClosedAtStart(int descriptor);

// Which file a status describes: its device and inode.
inline FileIdentity IdentityFrom(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace platform::posix
