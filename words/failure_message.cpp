#include "words/failure_message.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace run {
namespace {

// The message for a failure of input or output, by its system error code.
// Only a call of the system fails so that the report shows it: each
// condition of the program's own ends a stage, whose message is fixed, or
// leaves no standard output to write a report to.
platform::Text InOutMessage(platform::ErrorCode error_code) {
  // The codes with a message of their own; every other code reads
  // "E/A-Fehler" and its number.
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
    if (code == error_code) return platform::Text(message);
  }
  // The number as a signed 32-bit integer, as the messages show it.
  platform::Text text = u"E/A-Fehler ";
  for (char c : std::to_string(static_cast<std::int32_t>(error_code))) {
    text.push_back(static_cast<char16_t>(c));
  }
  return text;
}

}  // namespace

platform::Text FailureMessage(const errors::Exception& failure) {
  if (const auto* in_out = dynamic_cast<const errors::InOutError*>(&failure)) {
    return InOutMessage(in_out->error_code());
  }
  if (dynamic_cast<const errors::OutOfMemory*>(&failure)) return u"Zu wenig Arbeitsspeicher";
  return {};
}

}  // namespace run
