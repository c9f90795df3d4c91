// The family of failures the program raises. Every failure has a class name
// and says what went wrong; nothing outside this family is ever thrown. The
// words for it are the run's: run/failure_message.h.
#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/platform.h"

namespace errors {

class Exception {
 public:
  virtual ~Exception();

  virtual std::u16string_view ClassName() const { return u"Exception"; }

 protected:
  Exception() = default;
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;
};

// Why input or output failed: a call of the system (its error code says
// more), or a condition of the program's own. Only a system error reaches the
// failure report: a condition of the program's own ends the stage that meets
// it, which tells it after its message, or leaves no standard output for a
// report.
enum class FailureReason : std::uint8_t {
  kSystemError,
  // The book is no longer what the load found: the save stops rather than
  // write a book of two versions.
  kBookChanged,
  // The text holds no page, so the save would leave an empty file.
  kEmptyText,
  // The output name reaches the input file.
  kOutputIsInput,
  // The text is not valid in the encoding its byte-order mark names.
  kNotDecodable,
  // The process has no standard output to write to.
  kNoStandardOutput,
  // The output name has come to reach the file the run's own text goes to.
  kOutputIsConsole,
};

// A failure of input or output.
class InOutError : public Exception {
 public:
  // A call of the system that failed with `error_code`.
  explicit InOutError(platform::ErrorCode error_code)
      : reason_(FailureReason::kSystemError), error_code_(error_code) {}
  // A condition of the program's own; its error code is kSuccess.
  explicit InOutError(FailureReason reason) : reason_(reason) {}

  std::u16string_view ClassName() const override { return u"EInOutError"; }

  FailureReason reason() const { return reason_; }
  // The system's code for kSystemError; kSuccess for every other reason.
  platform::ErrorCode error_code() const { return error_code_; }

 private:
  FailureReason reason_;
  platform::ErrorCode error_code_ = platform::ErrorCode::kSuccess;
};

// Raises InOutError for a system error code other than success.
inline void ThrowOnError(platform::ErrorCode code) {
  if (code != platform::ErrorCode::kSuccess) throw InOutError(code);
}

class OutOfMemory : public Exception {
 public:
  std::u16string_view ClassName() const override { return u"EOutOfMemory"; }
};

// A failure of the family as a value, kept from where it was caught to where
// its cause is told: a failure of input or output, the lack of memory, or
// another member of the family (std::monostate), which tells no cause.
using CaughtFailure = std::variant<std::monostate, InOutError, OutOfMemory>;

// The caught `failure` as a value.
CaughtFailure KeptFailure(const Exception& failure);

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

}  // namespace errors
