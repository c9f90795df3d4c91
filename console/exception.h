// The family of failures the program raises. Every failure has a class name
// and a German message; nothing outside this family is ever thrown.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

class Exception {
 public:
  explicit Exception(platform::Text message) : message_(std::move(message)) {}
  virtual ~Exception() = default;

  virtual std::u16string_view ClassName() const { return u"Exception"; }
  const platform::Text& Message() const { return message_; }

 private:
  platform::Text message_;
};

// A failure of input or output. The message follows from the error code.
class EInOutError : public Exception {
 public:
  explicit EInOutError(platform::ErrorCode error_code);
  // A failure with a message of its own (the save uses an empty one).
  EInOutError(platform::ErrorCode error_code, platform::Text message)
      : Exception(std::move(message)), ErrorCode(error_code) {}

  std::u16string_view ClassName() const override { return u"EInOutError"; }

  // The German message for an error code.
  static platform::Text MessageFor(platform::ErrorCode error_code);

  platform::ErrorCode ErrorCode;
};

class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception(u"Zu wenig Arbeitsspeicher") {}
  std::u16string_view ClassName() const override { return u"EOutOfMemory"; }
};
