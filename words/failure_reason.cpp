#include "words/failure_reason.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "console/format.h"

namespace run {
namespace {

using Stage = FailureScene::Stage;

// The folder part of `name`, as it was typed: up to its last path
// separator, which is kept only where it is the whole folder part (the
// root) or ends a drive ("C:\", "C:"). The folder of the full path where
// the name has none; empty where even that cannot be told.
platform::Text FolderOf(platform::TextView name) {
  std::size_t start = platform::FileNameStart(name);
  platform::Text full_path;
  if (start == 0) {
    full_path = platform::FullPathName(name);
    name = full_path;
    start = platform::FileNameStart(name);
    if (start == 0) return {};
  }
  platform::TextView folder = name.substr(0, start);
  // A drive's colon ends no folder's name ("C:buch.brl" lies in "C:").
  if (folder.back() == u':') return platform::Text(folder);
  const platform::TextView cut = folder.substr(0, folder.size() - 1);
  if (!cut.empty() && cut.back() != u':') folder = cut;
  return platform::Text(folder);
}

// The system's code, for an error without a sentence of its own: the number
// as a signed 32-bit integer, as the failure report shows it.
platform::Text SystemCode(platform::ErrorCode code) {
  platform::Text text = u"Systemfehler ";
  for (char c : std::to_string(static_cast<std::int32_t>(code))) {
    text.push_back(static_cast<char16_t>(c));
  }
  return text;
}

// A sentence that names a folder of the file, or the system's code where
// the folder cannot be told.
platform::Text AboutFolder(std::u16string_view format, platform::ErrorCode code,
                           const FailureScene& scene) {
  const platform::Text folder = FolderOf(scene.file_name);
  if (folder.empty()) return SystemCode(code);
  return console::Format(format, {folder});
}

platform::Text SystemReason(platform::ErrorCode code, const FailureScene& scene) {
  using enum platform::ErrorCode;
  const bool save = scene.stage == Stage::kSave;
  switch (code) {
    case kPathNotFound:
      return AboutFolder(u"Der Ordner \"%s\" existiert nicht.", code, scene);
    case kFileNotFound:
      // The argument check found the input; the output's open makes a
      // missing file.
      if (!save) return u"Die Indatei existiert nicht mehr.";
      break;
    case kAccessDenied:
      // Only the create of a new output is refused by its folder; any other
      // open tells no more than the refusal.
      if (scene.new_file) return AboutFolder(u"Keine Schreibrechte im Ordner \"%s\".", code, scene);
      return save ? u"Der Zugriff auf die Outdatei wurde verweigert."
                  : u"Der Zugriff auf die Indatei wurde verweigert.";
    case kFileReadOnly:
      return u"Die Datei ist schreibgeschützt und kann nicht freigegeben werden.";
    case kWriteProtect:
      return u"Das Laufwerk ist schreibgeschützt.";
    case kDiskFull:
    case kHandleDiskFull:
      return u"Der Datenträger ist voll.";
    case kDeviceNotConnected:
      return console::Format(u"Das Gerät \"%s\" ist nicht angeschlossen.", {scene.file_name});
    case kPipeNotConnected:
    case kNoData:
    case kBrokenPipe:
      if (save) return console::Format(u"Niemand liest aus \"%s\".", {scene.file_name});
      break;
    case kLockViolation:
      if (save)
        return console::Format(u"Ein anderer Lauf schreibt gerade in \"%s\".", {scene.file_name});
      break;
    case kFileNameTooLong:
      return u"Der Name ist zu lang.";
    case kFileTooLarge:
      return u"Die Datei wird größer, als das System erlaubt.";
    case kNotEnoughMemory:
      return u"Zu wenig Arbeitsspeicher.";
    default:
      break;
  }
  return SystemCode(code);
}

platform::Text InOutReason(const errors::InOutError& failure, const FailureScene& scene) {
  using enum errors::FailureReason;
  switch (failure.reason()) {
    case kSystemError:
      return SystemReason(failure.error_code(), scene);
    case kBookChanged:
      return u"Die Indatei hat sich während des Laufs geändert.";
    case kEmptyText:
      return u"Die Indatei enthält keine Seite.";
    case kOutputIsInput:
      return u"Die Outdatei ist zugleich eine Indatei.";
    case kNotDecodable:
      return u"Der Text ist in der Kodierung, die seine BOM nennt, ungültig.";
    case kNoStandardOutput:
      return u"Es gibt keine Standardausgabe.";
    case kOutputIsConsole:
      return u"Dorthin schreibt dieser Lauf seine Meldungen.";
  }
  return SystemCode(failure.error_code());
}

}  // namespace

platform::Text FailureReasonText(const errors::CaughtFailure& failure, const FailureScene& scene) {
  if (const auto* in_out = std::get_if<errors::InOutError>(&failure)) {
    return InOutReason(*in_out, scene);
  }
  if (std::holds_alternative<errors::OutOfMemory>(failure)) return u"Zu wenig Arbeitsspeicher.";
  return u"Unbekannt.";
}

}  // namespace run
