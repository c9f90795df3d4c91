/*
 * Builds the help texts from the option table and writes them to the console line by line. For
 * ShowHelp, each table entry passes through OptionLine, which joins names and values with
 * WithValue and has HelpLine set them in columns. ShowDesktopHelp writes fixed sentences instead,
 * with the program's name, its path and an example filled in.
 */
#include "request/help_screen.h"

#include <string_view>

#include "console/format.h"
#include "platform/platform.h"
#include "request/beside_name.h"
#include "request/option_table.h"

namespace run {
namespace {

// Where the "=" of every line of the help screen stands.
constexpr std::size_t kColumn = 12;

// "Indatei     =  Einzulesende Brailledatei."
platform::Text HelpLine(std::u16string_view lead, std::u16string_view text) {
  platform::Text line(lead);
  // Pads only: "-? oder -h" has 10 characters and gets 2 spaces. Without the test, resize would
  // cut a longer lead; as it is, such a lead pushes its "=" to the right.
  if (line.size() < kColumn) line.resize(kColumn, u' ');
  return console::Format(u"%s=  %s.", {line, text});
}

// A name with the value's name after it, as the help screen shows the value.
platform::Text WithValue(std::u16string_view name, std::u16string_view joiner,
                         const OptionEntry& entry) {
  platform::Text text(name);
  // The joiner goes in only with a value, so an option that takes none shows its bare name.
  if (!entry.value.empty()) text.append(joiner).append(entry.value);
  return text;
}

// The line of an option: its short names (or its long one where it has
// none), and the long one after the text; empty where it has no name here.
platform::Text OptionLine(const OptionEntry& entry) {
  const OptionNames& names = NamesInUse(entry);
  const ValueJoiners& joiners = ValueJoinersInUse();
  platform::Text lead;
  for (const std::u16string_view name : names.short_names) {
    if (name.empty()) continue;
    // Asks whether lead holds a name yet, not which slot this is, so an empty first slot leaves no
    // stray " oder ".
    if (!lead.empty()) lead += u" oder ";
    lead += WithValue(name, joiners.short_help, entry);
  }
  // The long name has a joiner of its own: "-b LISTE" stands beside "--blaetter=LISTE".
  const platform::Text long_form = names.long_name.empty()
                                       ? platform::Text()
                                       : WithValue(names.long_name, joiners.long_form, entry);
  // With no short name the long form moves into the first column and is not repeated after the
  // text; with neither, the empty result tells ShowHelp to skip the entry.
  if (lead.empty()) return long_form.empty() ? platform::Text() : HelpLine(long_form, entry.help);
  const platform::Text text = long_form.empty()
                                  ? platform::Text(entry.help)
                                  : console::Format(u"%s (auch %s)", {entry.help, long_form});
  return HelpLine(lead, text);
}

}  // namespace

void ShowHelp(console::Console& console, bool beep) {
  if (beep) console.Beep();
  const OptionNames& help = NamesInUse(EntryOf(Option::kHelp));
  const platform::Text program = console::ExecutableFileName();
  console.WriteRequestedLine(u"Dieses Programm tauscht ungerade mit gerade Brailleseiten.");
  console.WriteRequestedLine(u"");
  // Takes both short names as they are, without OptionLine's test for empty ones, so the help
  // option needs two on each platform.
  console.WriteRequestedLine(console::Format(u"Syntax: %s <Indatei> <Outdatei> [%s|%s]",
                                             {program, help.short_names[0], help.short_names[1]}));
  console.WriteRequestedLine(u"");
  console.WriteRequestedLine(HelpLine(u"Indatei", u"Einzulesende Brailledatei"));
  console.WriteRequestedLine(HelpLine(u"Outdatei", u"Zu erstellende Brailledatei"));
  // The options appear in the order of the table.
  for (const OptionEntry& entry : OptionTable()) {
    const platform::Text line = OptionLine(entry);
    if (!line.empty()) console.WriteRequestedLine(line);
  }
  console.WriteRequestedLine(u"");
  console.WriteRequestedLine(
      console::Format(u"Beispiel: %s %s %s", {program, u"test.brl", u"test2.brl"}));
  console.WriteRequestedLine(u"");
}

void ShowDesktopHelp(console::Console& console) {
  const platform::Text program = console::ExecutableFileName();
  const OptionNames& help = NamesInUse(EntryOf(Option::kHelp));
  const platform::Text example = u"buch.brl";
  console.WriteRequestedLine(u"So arbeiten Sie vom Desktop aus:");
  console.WriteRequestedLine(
      u"Ziehen Sie ein Buch oder mehrere auf das Programm. Jedes Buch wird getauscht");
  // The new name comes from BesideName, so the example follows the naming rule itself.
  console.WriteRequestedLine(console::Format(u"und neben sich gespeichert: Aus \"%s\" wird \"%s\".",
                                             {example, BesideName(example)}));
  console.WriteRequestedLine(
      u"Oder richten Sie einmal \"Senden an\" ein: Drücken Sie Windows+R und geben Sie");
  const platform::Text path = platform::ExecutablePath();
  // The quotes keep a path with spaces in one piece when it is typed into the Run dialog. If the
  // path comes back empty, the bare file name stands in.
  console.WriteRequestedLine(console::Format(
      u"\"%s\" %s ein.", {path.empty() ? program : path, OptionName(Option::kSendTo)}));
  console.WriteRequestedLine(
      u"Dann tauschen oder prüfen Sie Bücher im Explorer über \"Senden an\".");
  console.WriteRequestedLine(
      console::Format(u"Alle Optionen zeigt \"%s %s\" in der Eingabeaufforderung.",
                      {program, help.short_names[0]}));
  console.WriteRequestedLine(u"");
}

}  // namespace run
