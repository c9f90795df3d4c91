#include "console/exception.h"

#include <cstdint>
#include <string>

InOutError::InOutError(platform::ErrorCode error_code)
    : Exception(MessageFor(error_code)), error_code_(error_code) {}

platform::Text InOutError::MessageFor(platform::ErrorCode error_code) {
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
  const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(error_code));
  platform::Text text = u"E/A-Fehler ";
  for (char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
  return text;
}
