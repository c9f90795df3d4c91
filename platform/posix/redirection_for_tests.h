// Internal to the tests of platform/posix/: a standard descriptor pointed
// elsewhere for the length of a scope.
#pragma once

#include <unistd.h>

#include <cstdio>

namespace platform::posix {

// Puts `replacement` in the place of the descriptor `target` (closes it for
// -1) until the redirection ends.
class Redirection {
 public:
  Redirection(int target, int replacement) : target_(target), saved_(dup(target)) {
    std::fflush(nullptr);
    if (replacement >= 0) {
      dup2(replacement, target);
    } else {
      close(target);
    }
  }
  ~Redirection() {
    dup2(saved_, target_);
    close(saved_);
  }
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;

 private:
  int target_;
  int saved_;
};

}  // namespace platform::posix
