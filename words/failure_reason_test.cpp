#include "words/failure_reason.h"

#include <gtest/gtest.h>

#include "testing/printers.h"

namespace run {
namespace {

using Stage = FailureScene::Stage;
using enum platform::ErrorCode;

// The output "getauscht/buch.brl", with this platform's separator.
const platform::Text kOutput =
    u"getauscht" + platform::Text(1, platform::kPathSeparator) + u"buch.brl";
const FailureScene kSave{.stage = Stage::kSave, .file_name = kOutput};
const FailureScene kSaveNew{.stage = Stage::kSave, .file_name = kOutput, .new_file = true};
const FailureScene kLoad{.stage = Stage::kLoad, .file_name = u"buch.brl"};

platform::Text ReasonOf(platform::ErrorCode code, const FailureScene& scene) {
  return FailureReasonText(errors::InOutError(code), scene);
}

// Each system error whose meaning is known has its sentence, with the file
// or its folder where the sentence names one; the stage and whether the
// output was new decide where the error alone does not.
TEST(FailureReasonTest, SystemErrorsSayWhatTheyProve) {
  const struct {
    platform::ErrorCode code;
    const FailureScene& scene;
    platform::Text reason;
  } kCases[] = {
      {kPathNotFound, kSave, u"Der Ordner \"getauscht\" existiert nicht."},
      {kAccessDenied, kSaveNew, u"Keine Schreibrechte im Ordner \"getauscht\"."},
      {kFileReadOnly, kSave, u"Die Datei ist schreibgeschützt und kann nicht freigegeben werden."},
      {kWriteProtect, kSave, u"Das Laufwerk ist schreibgeschützt."},
      {kDiskFull, kSave, u"Der Datenträger ist voll."},
      {kHandleDiskFull, kSave, u"Der Datenträger ist voll."},
      {kDeviceNotConnected, kSave, u"Das Gerät \"" + kOutput + u"\" ist nicht angeschlossen."},
      {kPipeNotConnected, kSave, u"Niemand liest aus \"" + kOutput + u"\"."},
      {kBrokenPipe, kSave, u"Niemand liest aus \"" + kOutput + u"\"."},
      {kNoData, kSave, u"Niemand liest aus \"" + kOutput + u"\"."},
      {kLockViolation, kSave, u"Ein anderer Lauf schreibt gerade in \"" + kOutput + u"\"."},
      {kFileNameTooLong, kSave, u"Der Name ist zu lang."},
      {kFileTooLarge, kSave, u"Die Datei wird größer, als das System erlaubt."},
      {kAccessDenied, kLoad, u"Der Zugriff auf die Indatei wurde verweigert."},
      {kAccessDenied, kSave, u"Der Zugriff auf die Outdatei wurde verweigert."},
      {kFileNotFound, kLoad, u"Die Indatei existiert nicht mehr."},
      // Where the stage does not prove more, the code alone.
      {kSharingViolation, kSave, u"Systemfehler 32"},
      {kWriteFault, kSave, u"Systemfehler 29"},
      {platform::ErrorCode{0x80070005}, kSave, u"Systemfehler -2147024891"},
  };
  for (const auto& [code, scene, reason] : kCases) {
    EXPECT_EQ(ReasonOf(code, scene), reason) << code;
  }
}

// The folder as it was typed, its root kept; a name without a folder part
// names the folder of its full path.
TEST(FailureReasonTest, TheFolderIsTheNamesOwn) {
  const auto folder_reason = [](platform::TextView name) {
    return ReasonOf(kPathNotFound, {.stage = Stage::kSave, .file_name = name});
  };
  const platform::Text sep(1, platform::kPathSeparator);
  EXPECT_EQ(folder_reason(u"a" + sep + u"b" + sep + u"x.brl"),
            u"Der Ordner \"a" + sep + u"b\" existiert nicht.");
  EXPECT_EQ(folder_reason(sep + u"x.brl"), u"Der Ordner \"" + sep + u"\" existiert nicht.");
  const platform::Text full = platform::FullPathName(u"x.brl");
  EXPECT_EQ(
      folder_reason(u"x.brl"),
      u"Der Ordner \"" + full.substr(0, full.size() - sep.size() - 5) + u"\" existiert nicht.");
  // A drive keeps what makes it one.
  if (platform::kPathSeparator == u'\\') {
    EXPECT_EQ(folder_reason(u"C:\\x.brl"), u"Der Ordner \"C:\\\" existiert nicht.");
    EXPECT_EQ(folder_reason(u"C:x.brl"), u"Der Ordner \"C:\" existiert nicht.");
  }
}

TEST(FailureReasonTest, ConditionsOfTheProgramsOwn) {
  using enum errors::FailureReason;
  EXPECT_EQ(FailureReasonText(errors::InOutError(kBookChanged), kSave),
            u"Die Indatei hat sich während des Laufs geändert.");
  EXPECT_EQ(FailureReasonText(errors::InOutError(kEmptyText), kSave),
            u"Die Indatei enthält keine Seite.");
  EXPECT_EQ(FailureReasonText(errors::OutOfMemory(), kLoad), u"Zu wenig Arbeitsspeicher.");
  EXPECT_EQ(FailureReasonText(std::monostate(), kLoad), u"Unbekannt.");
}

}  // namespace
}  // namespace run
