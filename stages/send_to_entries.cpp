/*
 * Lays two shortcuts, one after the other, through the three functions of the SendToShell it is
 * given, so a caller can put its own in place of the system's. The folder and the program's path
 * are asked for once, before the loop. The first shortcut that fails ends the work, and one made
 * before it stays.
 */
#include "stages/send_to_entries.h"

#include <string_view>

#include "console/format.h"
#include "request/option_table.h"

namespace run {
namespace {

// The folder part of a full file name; a drive's root keeps its separator
// ("C:\seitentausch.exe" is in "C:\", not in "C:").
platform::Text FolderOf(platform::TextView path) {
  // In "C:\st\a.exe" the name starts at 6, so the folder is the first 5 characters, "C:\st". A
  // start of 0 means a bare name, which has no folder.
  const std::size_t end = platform::FileNameStart(path);
  if (end == 0) return {};
  const platform::TextView folder = path.substr(0, end - 1);
  // "/a" leaves nothing before its separator, so the separator itself is kept: "/".
  if (folder.empty() || platform::IsPathSeparator(folder.back())) {
    return platform::Text(path.substr(0, end));
  }
  return platform::Text(folder);
}

// A name in `folder`, joined with the separator this system writes.
platform::Text InFolder(platform::TextView folder, std::u16string_view name) {
  platform::Text path(folder);
  // An empty folder gets no separator, which would turn a relative name into one at the root.
  if (!path.empty() && !platform::IsPathSeparator(path.back())) {
    path += platform::kPathSeparator;
  }
  path += name;
  return path;
}

ExitStatus Fail(console::Console& console, std::u16string_view message) {
  console.Beep();
  console.WriteLine(message);
  return ExitStatus::kStageFailed;
}

}  // namespace

ExitStatus LaySendToEntries(console::Console& console, const SendToShell& shell) {
  const platform::Text folder = shell.folder();
  if (folder.empty()) return Fail(console, u"Der Ordner \"Senden an\" wurde nicht gefunden!");
  const platform::Text program = shell.program();
  const platform::Text working_folder = FolderOf(program);
  struct Entry {
    std::u16string_view title;
    std::u16string_view arguments;
  };
  const Entry entries[] = {{u"Seiten tauschen", OptionName(Option::kBeside)},
                           {u"Buch prüfen", OptionName(Option::kReport)}};
  for (const Entry& entry : entries) {
    const platform::Text link = InFolder(folder, console::Format(u"%s.lnk", {entry.title}));
    if (shell.create_shortcut(link, program, entry.arguments, working_folder) !=
        platform::ErrorCode::kSuccess) {
      // Names the full path that was refused, where the line for a success gives only the title.
      return Fail(console,
                  console::Format(u"Die Verknüpfung \"%s\" konnte nicht angelegt werden!", {link}));
    }
    console.WriteLine(
        console::Format(u"Die Verknüpfung \"%s\" liegt jetzt unter \"Senden an\".", {entry.title}));
  }
  return ExitStatus::kSuccess;
}

}  // namespace run
