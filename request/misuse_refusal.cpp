#include "request/misuse_refusal.h"

#include "console/format.h"
#include "request/help_screen.h"
#include "request/option_table.h"

namespace run {
namespace {

// The help option as a line names it: its long name where it has one
// ("--help"), else its first short name ("/?").
std::u16string_view HelpOptionName() {
  const OptionNames& names = NamesInUse(EntryOf(Option::kHelp));
  return names.long_name.empty() ? names.short_names[0] : names.long_name;
}

}  // namespace

ExitStatus RefuseMisuse(console::Console& console, MisuseScreen screen,
                        std::initializer_list<std::u16string_view> lines) {
  if (screen == MisuseScreen::kWithHelp) {
    ShowHelp(console, true);
  } else {
    console.Beep();
  }
  for (const std::u16string_view line : lines) console.WriteLine(line);
  if (screen == MisuseScreen::kShort) {
    console.WriteLine(
        console::Format(u"Hilfe: %s %s", {console::ExecutableFileName(), HelpOptionName()}));
  }
  return ExitStatus::kRefused;
}

}  // namespace run
