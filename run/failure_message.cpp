#include "run/failure_message.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace run {
namespace {

// The number a failure is shown with: a system error's own code; for a
// condition of the program's own, the number it has always been shown with
// (the Windows number of the nearest system error; for a missing standard
// output 105, which Windows gives another meaning, so it is only shown here
// and never taken for a system's code).
std::uint32_t NumberShownFor(const errors::InOutError& error) {
  using enum platform::ErrorCode;
  switch (error.reason()) {
    case errors::FailureReason::kSystemError:
      return static_cast<std::uint32_t>(error.error_code());
    case errors::FailureReason::kBookChanged:
    case errors::FailureReason::kEmptyText:
      return static_cast<std::uint32_t>(kInvalidData);
    case errors::FailureReason::kOutputIsInput:
      return static_cast<std::uint32_t>(kAccessDenied);
    case errors::FailureReason::kNotDecodable:
      return static_cast<std::uint32_t>(kNoUnicodeTranslation);
    case errors::FailureReason::kNoStandardOutput:
      return 105;
  }
  return static_cast<std::uint32_t>(error.error_code());
}

platform::Text InOutMessage(std::uint32_t number) {
  // The numbers with a message of their own; every other number reads
  // "E/A-Fehler" and the number.
  using enum platform::ErrorCode;
  static constexpr struct {
    platform::ErrorCode code;
    std::u16string_view message;
  } kMessages[] = {
      {kFileNotFound, u"Datei nicht gefunden"},
      {kPathNotFound, u"Ungültiger Dateiname"},
      {kTooManyOpenFiles, u"Zu viele geöffnete Dateien"},
      {kAccessDenied, u"Dateizugriff verweigert"},
  };
  for (const auto& [code, message] : kMessages) {
    if (static_cast<std::uint32_t>(code) == number) return platform::Text(message);
  }
  // The number as a signed 32-bit integer, as the messages show it.
  platform::Text text = u"E/A-Fehler ";
  for (char c : std::to_string(static_cast<std::int32_t>(number))) {
    text.push_back(static_cast<char16_t>(c));
  }
  return text;
}

}  // namespace

platform::Text FailureMessage(const errors::Exception& failure) {
  if (const auto* in_out = dynamic_cast<const errors::InOutError*>(&failure)) {
    return InOutMessage(NumberShownFor(*in_out));
  }
  if (dynamic_cast<const errors::OutOfMemory*>(&failure)) return u"Zu wenig Arbeitsspeicher";
  return {};
}

}  // namespace run
