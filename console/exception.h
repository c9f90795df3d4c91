// The family of failures the program raises. Every failure has a class name
// and a German message; nothing outside this family is ever thrown.
#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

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
class InOutError : public Exception {
 public:
  explicit InOutError(platform::ErrorCode error_code);

  std::u16string_view ClassName() const override { return u"EInOutError"; }

  // The German message for an error code.
  static platform::Text MessageFor(platform::ErrorCode error_code);

  platform::ErrorCode error_code() const { return error_code_; }

 private:
  platform::ErrorCode error_code_;
};

// The book is no longer what the load found: the save stops rather than
// write a book of two versions.
class BookChanged : public InOutError {
 public:
  BookChanged() : InOutError(platform::ErrorCode::kInvalidData) {}
};

// Raises InOutError for an error code other than success.
inline void ThrowOnError(platform::ErrorCode code) {
  if (code != platform::ErrorCode::kSuccess) throw InOutError(code);
}

class OutOfMemory : public Exception {
 public:
  OutOfMemory() : Exception(u"Zu wenig Arbeitsspeicher") {}
  std::u16string_view ClassName() const override { return u"EOutOfMemory"; }
};

// Calls `work` and returns what it returns; a failed allocation inside it
// comes out as OutOfMemory, so that callers catch the Exception family alone.
template <typename Work>
decltype(auto) RaisingOutOfMemory(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::bad_alloc&) {
    throw OutOfMemory();
  }
}
