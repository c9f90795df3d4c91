#include "platform/posix/io.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "platform/posix/errors.h"
#include "platform/posix/system.h"

namespace platform::posix {
namespace {

// Waits until a descriptor that was opened non-blocking by someone else (a
// shared terminal or pipe) can take more bytes (POLLOUT) or has bytes to
// read (POLLIN).
bool Await(int descriptor, short events) {
  pollfd entry{descriptor, events, 0};
  return RetryAfterSignal(poll, &entry, nfds_t{1}, -1) > 0;
}

}  // namespace

ErrorCode ReadOnce(int descriptor, void* buffer, std::size_t size, std::size_t& done) {
  done = 0;
  ssize_t count = 0;
  for (;;) {
    count = RetryAfterSignal(read, descriptor, buffer, std::min(size, kMostPerCall));
    if (count >= 0) break;
    // No data yet on a descriptor someone else made non-blocking: wait, as
    // a read on any pipe does. Where the wait ends, the read tells why.
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Await(descriptor, POLLIN)) break;
  }
  if (count < 0) return ErrorFromErrno(errno, ErrorCode::kReadFault);
  done = static_cast<std::size_t>(count);
  return ErrorCode::kSuccess;
}

ErrorCode WriteAll(int descriptor, const void* data, std::size_t size, std::size_t& done) {
  const char* bytes = static_cast<const char*>(data);
  done = 0;
  while (done < size) {
    const ssize_t count =
        RetryAfterSignal(write, descriptor, bytes + done, std::min(size - done, kMostPerCall));
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count == 0) {
      return ErrorCode::kWriteFault;  // no progress, and none to expect from trying again
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!Await(descriptor, POLLOUT)) return ErrorFromErrno(errno, ErrorCode::kWriteFault);
    } else {
      return ErrorFromErrno(errno, ErrorCode::kWriteFault);
    }
  }
  return ErrorCode::kSuccess;
}

}  // namespace platform::posix
