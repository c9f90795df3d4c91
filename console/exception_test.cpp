#include "console/exception.h"

#include <gtest/gtest.h>

namespace {

TEST(InOutError, MessageFollowsTheErrorCode) {
  const std::pair<std::int32_t, platform::Text> cases[] = {
      {2, u"Datei nicht gefunden"},
      {3, u"Ungültiger Dateiname"},
      {4, u"Zu viele geöffnete Dateien"},
      {5, u"Dateizugriff verweigert"},
      {100, u"Versuch hinter dem Dateiende zu lesen"},
      {101, u"Zu wenig Speicherplatz"},
      {106, u"Ungültige numerische Eingabe"},
      {105, u"E/A-Fehler 105"},
      {112, u"E/A-Fehler 112"},
      {0, u"E/A-Fehler 0"},
  };
  for (const auto& [code, message] : cases) {
    InOutError error(code);
    EXPECT_EQ(error.Message(), message) << code;
    EXPECT_EQ(error.error_code(), code);
    EXPECT_EQ(error.ClassName(), u"EInOutError");
  }
}

TEST(Exception, EveryFailureCarriesItsClassName) {
  OutOfMemory memory;
  const Exception& failure = memory;
  EXPECT_EQ(failure.ClassName(), u"EOutOfMemory");
  EXPECT_EQ(failure.Message(), u"Zu wenig Arbeitsspeicher");
}

}  // namespace
