// Internal to platform/posix/: what every file of the POSIX layer shares
// about the system's handles (the Windows side: platform/win32/system.h).
#pragma once

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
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
  UniqueDescriptor(UniqueDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
    if (this != &other) {
      if (IsValid()) close(descriptor_);
      descriptor_ = other.Release();
    }
    return *this;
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

// The name through which an open descriptor's own file is opened again,
// whatever its name reaches by now: Linux's folder of the process's open
// descriptors (platform/CMakeLists.txt requires it).
inline std::string NameOfDescriptor(int descriptor) {
  return "/proc/self/fd/" + std::to_string(descriptor);
}

// Stands in for Windows' share mode 0 on the output: an exclusive advisory
// lock, held until the descriptor is closed, that a second run on the same
// file cannot get (kLockViolation), so that it fails before it changes
// anything. A file system that keeps no locks lets the open go on without
// one (platform/posix/file.cpp).
ErrorCode LockExclusively(int descriptor);

}  // namespace platform::posix
