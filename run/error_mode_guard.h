// Critical errors fail silently while a guard lives; the error mode in force
// before is put back when it ends.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class ErrorModeGuard {
 public:
  ErrorModeGuard() : SavedErrorMode(platform::SetErrorMode(platform::kFailCriticalErrors)) {}
  ~ErrorModeGuard() { RestoreErrorMode(); }
  ErrorModeGuard(const ErrorModeGuard&) = delete;
  ErrorModeGuard& operator=(const ErrorModeGuard&) = delete;

 private:
  void RestoreErrorMode() { platform::SetErrorMode(SavedErrorMode); }

  const std::uint32_t SavedErrorMode;
};
