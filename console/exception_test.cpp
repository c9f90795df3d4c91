/*
 * Checks that an InOutError derives its message from its code and that failures report their class
 * name through the base class.
 */
#include "console/exception.h"

#include <gtest/gtest.h>

namespace {

TEST(InOutError, MessageFollowsTheErrorCode) {
  using enum platform::ErrorCode;
  // Codes without a text of their own show their number as a signed 32-bit value: 38 stays 38,
  // while 0xFFFFFFFF reads as -1.
  const std::pair<platform::ErrorCode, platform::Text> cases[] = {
      {kFileNotFound, u"Datei nicht gefunden"},
      {kPathNotFound, u"Ungültiger Dateiname"},
      {kTooManyOpenFiles, u"Zu viele geöffnete Dateien"},
      {kAccessDenied, u"Dateizugriff verweigert"},
      {kNoStandardOutput, u"E/A-Fehler 105"},
      {kDiskFull, u"E/A-Fehler 112"},
      {kSuccess, u"E/A-Fehler 0"},
      // A number that Windows reports and the enumeration does not name.
      {platform::ErrorCode{38}, u"E/A-Fehler 38"},
      {platform::ErrorCode{0xFFFFFFFF}, u"E/A-Fehler -1"},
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
  // Reading through the base reference shows that ClassName is dispatched virtually.
  const Exception& failure = memory;
  EXPECT_EQ(failure.ClassName(), u"EOutOfMemory");
  EXPECT_EQ(failure.Message(), u"Zu wenig Arbeitsspeicher");
}

}  // namespace
