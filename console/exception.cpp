#include "console/exception.h"

#include <string>

InOutError::InOutError(std::int32_t error_code)
    : Exception(MessageFor(error_code)), error_code_(error_code) {}

platform::Text InOutError::MessageFor(std::int32_t error_code) {
  switch (error_code) {
    case 2:
      return u"Datei nicht gefunden";
    case 3:
      return u"Ungültiger Dateiname";
    case 4:
      return u"Zu viele geöffnete Dateien";
    case 5:
      return u"Dateizugriff verweigert";
    case 100:
      return u"Versuch hinter dem Dateiende zu lesen";
    case 101:
      return u"Zu wenig Speicherplatz";
    case 106:
      return u"Ungültige numerische Eingabe";
    default:
      break;
  }
  platform::Text text = u"E/A-Fehler ";
  for (char c : std::to_string(error_code)) text.push_back(static_cast<char16_t>(c));
  return text;
}
