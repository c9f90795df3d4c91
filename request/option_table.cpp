/*
 * Holds the table of options and answers from it which option a token names, which options clash
 * and which names the parameter list has to know. Recognise compares a token with the names in use
 * on this platform and hands back the entry with the value written after the name. The entry's
 * effect then writes the choice into ChosenOptions, or returns false for a value that is none,
 * which the entry's refuse_value puts into words. The table is constant, and its order must be
 * that of the enum Option, because an option's number serves as its index.
 */
#include "request/option_table.h"

#include <cstddef>
#include <utility>

#include "codec/decimal.h"
#include "console/format.h"
#include "request/chosen_options.h"
#include "request/exchange_order.h"
#include "request/page_number_list.h"
#include "request/sheet_list.h"
#include "words/target_format_texts.h"

namespace run {
namespace {

// The effects of options without a value leave their first parameter unnamed and return true in
// every case, as there is no value to refuse.
bool ChooseReport(std::u16string_view, ChosenOptions& chosen) {
  chosen.report = true;
  return true;
}

bool ChooseBlankPartner(std::u16string_view, ChosenOptions& chosen) {
  chosen.choices.blank_partner = true;
  return true;
}

bool ChooseExchangeAgain(std::u16string_view, ChosenOptions& chosen) {
  chosen.choices.exchange_again = true;
  return true;
}

// Several lists of sheets choose together.
bool ChooseSheets(std::u16string_view list, ChosenOptions& chosen) {
  // The list is read before anything is changed, so a refused list leaves the sheets chosen so far
  // as they were.
  const auto ranges = ParseSheetList(list);
  if (!ranges) return false;
  // The selection is built anew from the ranges it had, followed by the new ones: "1" and then
  // "4-6" choose sheet 1 and sheets 4 to 6.
  std::vector<braille::SheetRange> sheets = chosen.choices.sheets.Ranges();
  sheets.insert(sheets.end(), ranges->begin(), ranges->end());
  chosen.choices.sheets = braille::SheetSelection(std::move(sheets));
  return true;
}

// Several lists of Braille page numbers choose together.
bool ChooseBraillePages(std::u16string_view list, ChosenOptions& chosen) {
  const auto ranges = ParsePageNumberList(list);
  if (!ranges) return false;
  // The first good list creates the vector and later ones append to it. A refused list has
  // returned by now, so it does not leave an empty vector behind.
  if (!chosen.braille_pages) chosen.braille_pages.emplace();
  chosen.braille_pages->insert(chosen.braille_pages->end(), ranges->begin(), ranges->end());
  return true;
}

// Of several formats, the last counts.
bool ChooseFormat(std::u16string_view format, ChosenOptions& chosen) {
  // The format is assigned before it is tested: a value that is none also clears a format chosen
  // earlier.
  chosen.book.format = braille::ParseTargetFormat(format);
  return chosen.book.format.has_value();
}

// The most lines of a page, 1 to 9999; of several, the last counts.
bool ChoosePageLines(std::u16string_view lines, ChosenOptions& chosen) {
  std::size_t pos = 0;
  const std::optional<std::uint64_t> number = codec::ReadDecimal(lines, pos, 9999);
  // The number has to be the whole value. `pos` tells where the reading stopped: "30x" stops at 2
  // of 3 characters and is refused.
  if (!number || pos != lines.size()) return false;
  // The limit of 9999 passed to ReadDecimal keeps the number within 16 bits.
  chosen.book.page_lines = static_cast<std::uint16_t>(*number);
  return true;
}

// The target table, or the book's table and the target, joined by a colon;
// of several, the last counts.
bool ChooseTables(std::u16string_view names, ChosenOptions& chosen) {
  // Without a colon the whole value is the target and `source` stays unset, which differs from an
  // empty source: "a" is a target alone, while ":a" is refused below.
  const std::size_t colon = names.find(u':');
  TableNames tables;
  if (colon == std::u16string_view::npos) {
    tables.target = names;
  } else {
    tables.source = platform::Text(names.substr(0, colon));
    tables.target = names.substr(colon + 1);
    // The split is at the first colon, so a second one ends up in the target: "a:b:c" gives the
    // source "a" and the target "b:c", and is refused.
    if (tables.source->empty() || tables.target.find(u':') != std::u16string_view::npos) {
      return false;
    }
  }
  // Catches an empty value as well as "a:", where nothing follows the colon. `chosen` is written
  // only after all the checks, so a refused value keeps the tables chosen before.
  if (tables.target.empty()) return false;
  chosen.tables = std::move(tables);
  return true;
}

bool ChooseBeside(std::u16string_view, ChosenOptions& chosen) {
  chosen.beside = true;
  return true;
}

// Of several outputs, the last counts; a name is never empty.
bool ChooseOutput(std::u16string_view name, ChosenOptions& chosen) {
  // An empty value does get here, since Recognise gives one for a token that is the name alone.
  if (name.empty()) return false;
  chosen.output = platform::Text(name);
  return true;
}

// 1 to kMostCopies; of several, the last counts.
bool ChooseCopies(std::u16string_view copies, ChosenOptions& chosen) {
  std::size_t pos = 0;
  const std::optional<std::uint64_t> number = codec::ReadDecimal(copies, pos, kMostCopies);
  // As with the page lines, characters left over after the number refuse the value.
  if (!number || pos != copies.size()) return false;
  chosen.copies = static_cast<std::uint16_t>(*number);
  return true;
}

// This and the functions after it are the refuse_value of their entries in the table; each quotes
// the value as the user typed it.
platform::Text InvalidSheetListMessage(platform::TextView typed) {
  return console::Format(u"Die Blattliste \"%s\" ist ungültig!", {typed});
}

platform::Text InvalidPageNumberListMessage(platform::TextView typed) {
  return console::Format(u"Die Brailleseitenliste \"%s\" ist ungültig!", {typed});
}

platform::Text InvalidOutputMessage(platform::TextView typed) {
  return console::Format(u"Die Outdatei \"%s\" ist ungültig!", {typed});
}

platform::Text InvalidCopiesMessage(platform::TextView typed) {
  return console::Format(u"Die Kopienzahl \"%s\" ist ungültig!", {typed});
}

platform::Text InvalidPageLinesMessage(platform::TextView typed) {
  return console::Format(u"Die Zeilenzahl \"%s\" ist ungültig!", {typed});
}

platform::Text InvalidTablesMessage(platform::TextView typed) {
  return console::Format(u"Die Tabelle \"%s\" gibt es nicht!", {typed});
}

// An entry leaves out what it does not have: names left out are empty and match no token, and an
// effect left out is null, so it must be tested before a call. A refusal needs to stand in only
// one of the two entries, because Clash asks both: kOutput refuses kBeside, and kBeside's entry
// says nothing of it. The designated initializers have to follow the order of the fields in
// OptionEntry.
constexpr OptionEntry kTable[] = {
    {.option = Option::kHelp,
     .role = OptionRole::kAlone,
     .posix = {{u"-?", u"-h"}, u"--help"},
     .windows = {{u"/?", u"/H"}},
     .help = u"Zeigt diese Hilfe"},
    {.option = Option::kReport,
     .role = OptionRole::kOwn,
     .posix = {{u"-i"}, u"--info"},
     .windows = {{u"/I"}},
     .help = u"Zeigt nur, was in der Indatei steht",
     .refuses = {Option::kBlankPartner, Option::kExchangeAgain, Option::kSheets,
                 Option::kBraillePages, Option::kBeside, Option::kOutput, Option::kCopies},
     .effect = ChooseReport},
    {.option = Option::kBlankPartner,
     .role = OptionRole::kOwn,
     .posix = {{u"-l"}, u"--leerseite"},
     .windows = {{u"/L"}},
     .help = u"Leerseite vor eine ungerade letzte Seite",
     .effect = ChooseBlankPartner},
    {.option = Option::kExchangeAgain,
     .role = OptionRole::kOwn,
     .posix = {{u"-w"}, u"--wieder"},
     .windows = {{u"/W"}},
     .help = u"Tauscht auch ein schon getauschtes Buch",
     .effect = ChooseExchangeAgain},
    {.option = Option::kSheets,
     .role = OptionRole::kOwn,
     .posix = {{u"-b"}, u"--blaetter"},
     .windows = {{u"/B"}},
     .value = u"LISTE",
     .help = u"Nur diese Blätter, z. B. 1,4-6",
     .effect = ChooseSheets,
     .refuse_value = InvalidSheetListMessage},
    {.option = Option::kBraillePages,
     .role = OptionRole::kOwn,
     .posix = {{u"-s"}, u"--seiten"},
     .windows = {{u"/S"}},
     .value = u"LISTE",
     .help = u"Nur die Blätter mit diesen Brailleseiten, z. B. 37,p1-p4",
     .refuses = {Option::kSheets},
     .effect = ChooseBraillePages,
     .refuse_value = InvalidPageNumberListMessage},
    {.option = Option::kFormat,
     .role = OptionRole::kOwn,
     .posix = {{u"-f"}, u"--format"},
     .windows = {{u"/F"}},
     .value = u"ZxS",
     .help = u"Format prüfen: höchstens Z Zeilen zu S Zeichen",
     .effect = ChooseFormat,
     .refuse_value = InvalidFormatMessage},
    {.option = Option::kPageLines,
     .role = OptionRole::kOwn,
     .posix = {{u"-z"}, u"--zeilen"},
     .windows = {{u"/Z"}},
     .value = u"Z",
     .help = u"Seiten nach Z Zeilen teilen",
     .effect = ChoosePageLines,
     .refuse_value = InvalidPageLinesMessage},
    {.option = Option::kTables,
     .role = OptionRole::kOwn,
     .posix = {{u"-t"}, u"--tabelle"},
     .windows = {{u"/T"}},
     .value = u"TABELLE",
     .help = u"In diese Brailletabelle umsetzen, z. B. de-eurobrl6",
     .effect = ChooseTables,
     .refuse_value = InvalidTablesMessage},
    {.option = Option::kQuiet,
     .role = OptionRole::kOwn,
     .posix = {{u"-q"}, u"--leise"},
     .windows = {{u"/Q"}},
     .help = u"Leise: Nur Fehler werden gemeldet"},
    {.option = Option::kBeside,
     .role = OptionRole::kOwn,
     .posix = {{u"-n"}, u"--neben"},
     .windows = {{u"/N"}},
     .help = u"Outdatei neben die Indatei: NAME_getauscht",
     .effect = ChooseBeside},
    {.option = Option::kOutput,
     .role = OptionRole::kOwn,
     .posix = {{u"-o"}, u"--ausgabe"},
     .windows = {{u"/O"}},
     .value = u"AUSGABE",
     .help = u"Alle Dateien nacheinander in eine Outdatei",
     .refuses = {Option::kBeside},
     .effect = ChooseOutput,
     .refuse_value = InvalidOutputMessage},
    {.option = Option::kCopies,
     .role = OptionRole::kOwn,
     .posix = {{u"-k"}, u"--kopien"},
     .windows = {{u"/K"}},
     .value = u"N",
     .help = u"N Kopien, jede ab einem neuen Blatt",
     .effect = ChooseCopies,
     .refuse_value = InvalidCopiesMessage},
    // The file name of a standard stream: POSIX has one, Windows none.
    {.option = Option::kStandardStream,
     .role = OptionRole::kNoToken,
     .posix = {{platform::kStandardStreamName}},
     .help = u"Als Dateiname: Standardeingabe oder Standardausgabe"},
    // The version comes with the banner only on Windows.
    {.option = Option::kVersion,
     .role = OptionRole::kAlone,
     .posix = {{}, u"--version"},
     .help = u"Zeigt die Version"},
    {.option = Option::kEndOfOptions,
     .role = OptionRole::kNoToken,
     .posix = {{params::kEndOfOptions}},
     .help = u"Beendet die Optionen: Alles danach ist ein Dateiname"},
    // POSIX has no "Senden an" entries to lay.
    {.option = Option::kSendTo,
     .role = OptionRole::kAlone,
     .windows = {{u"/E"}},
     .help = u"Legt \"Seiten tauschen\" und \"Buch prüfen\" unter \"Senden an\" an"},
};

// EntryOf finds each entry at its option's place.
constexpr bool InTheOrderOfTheOptions() {
  // Compares each entry's option with the entry's own index; the first that differs decides.
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    if (static_cast<std::size_t>(kTable[i].option) != i) return false;
  }
  return true;
}
// Checked while compiling: two entries swapped here but not in the enum stop the build, where
// EntryOf would otherwise return the wrong entry at run time.
static_assert(InTheOrderOfTheOptions());

// Both platforms' names and joiners are compiled in either build; this constant alone picks
// between them, in NamesInUse and ValueJoinersInUse.
constexpr bool kWindows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;

// The option that the token names by `name`, with the value it holds after
// the name: an empty value where the token is the name alone (as the
// parameter list files it), nothing where the token is not this option.
std::optional<NamedOption> NamedBy(std::u16string_view token, std::u16string_view name,
                                   const OptionEntry& entry, std::u16string_view joiner) {
  // A place without a name must match nothing. Every token starts with the empty text, so an empty
  // name could otherwise claim tokens of other options.
  if (name.empty()) return std::nullopt;
  // The table holds names as the user types them, the token comes as the parameter list files it;
  // the name is brought into that form before the two are compared.
  const platform::Text filed = params::AsFiled(name);
  // Tested before the joiner, so an option that takes a value is also recognised by its bare name;
  // the value is then empty and name_alone is true.
  if (token == filed) return NamedOption{&entry, {}, true};
  // An option without a value matches only as a whole: "--information" is not "--info" with
  // something after it.
  if (entry.value.empty() || !token.starts_with(filed)) return std::nullopt;
  const std::u16string_view rest = token.substr(filed.size());
  // With the joiner ":" the token "/B:2" passes and "/B2" does not. The empty joiner of POSIX
  // short names opens any rest, so "-B2" gives the value "2", while a long name needs its "=".
  if (!rest.starts_with(joiner)) return std::nullopt;
  // name_alone stays false even if nothing follows the joiner, which tells "/B:" from "/B". The
  // value is a view into the token, so the token's text must outlive the result.
  return NamedOption{&entry, rest.substr(joiner.size())};
}

}  // namespace

// The table lives as long as the program, so spans, references and pointers to its entries stay
// valid.
std::span<const OptionEntry> OptionTable() { return kTable; }

// Takes the option's number as the index, without a search; the static_assert above ensures that
// the entry there is the right one.
const OptionEntry& EntryOf(Option option) { return kTable[static_cast<std::size_t>(option)]; }

// The reference is to a part of `entry` itself and lives only as long as that does.
const OptionNames& NamesInUse(const OptionEntry& entry) {
  return kWindows ? entry.windows : entry.posix;
}

const ValueJoiners& ValueJoinersInUse() {
  // Both sets are static because a reference to one of them is returned. The Windows set has no
  // long_form, as no entry has a long name there.
  static constexpr ValueJoiners kWindowsJoiners{.short_token = u":", .short_help = u":"};
  static constexpr ValueJoiners kPosixJoiners{
      .short_token = u"", .short_help = u" ", .long_form = u"="};
  return kWindows ? kWindowsJoiners : kPosixJoiners;
}

std::u16string_view OptionName(Option option) {
  const OptionNames& names = NamesInUse(EntryOf(option));
  // kVersion has no short name on POSIX and gives "--version"; kHelp has two and gives the first,
  // "-?". An option without a name on this platform gives an empty text.
  return names.short_names[0].empty() ? names.long_name : names.short_names[0];
}

platform::Text OptionBeforeValue(Option option) {
  // The joiner is the one for short names, which fits because each entry with a value has a short
  // name on both platforms.
  return platform::Text(OptionName(option)) + platform::Text(ValueJoinersInUse().short_help);
}

// Goes through the table in order and returns the first match. On POSIX "-B2" passes the entries
// before kSheets, whose names do not open it, and matches "-b" there with the value "2".
std::optional<NamedOption> Recognise(std::u16string_view token) {
  const ValueJoiners& joiners = ValueJoinersInUse();
  for (const OptionEntry& entry : kTable) {
    // Without this, a token that is just "--" would be recognised as the option kEndOfOptions.
    if (entry.role == OptionRole::kNoToken) continue;
    const OptionNames& names = NamesInUse(entry);
    for (const std::u16string_view name : names.short_names) {
      if (auto named = NamedBy(token, name, entry, joiners.short_token)) return named;
    }
    // The long name comes with its own joiner: "--blaetter=2" holds a value, "--blaetter2" does
    // not.
    if (auto named = NamedBy(token, names.long_name, entry, joiners.long_form)) return named;
  }
  return std::nullopt;
}

bool Clash(Option a, Option b) {
  // Asking both entries makes the answer the same in either order: kReport's entry names kOutput,
  // but kOutput's does not name kReport.
  return EntryOf(a).refuses.Holds(b) || EntryOf(b).refuses.Holds(a);
}

std::vector<params::ValueOption> ValueOptionsInUse() {
  const ValueJoiners& joiners = ValueJoinersInUse();
  std::vector<params::ValueOption> options;
  for (const OptionEntry& entry : kTable) {
    // This also passes over the kNoToken entries, none of which has a value.
    if (entry.value.empty()) continue;
    const OptionNames& names = NamesInUse(entry);
    for (const std::u16string_view name : names.short_names) {
      // Each name goes in with the joiner that Recognise expects after it, so that both readings
      // agree: on POSIX "-b" with none and "--blaetter" with "=", on Windows "/B" with ":".
      if (!name.empty()) options.push_back({name, joiners.short_token});
    }
    if (!names.long_name.empty()) options.push_back({names.long_name, joiners.long_form});
  }
  return options;
}

std::vector<platform::TextView> LetterOptionsInUse() {
  std::vector<platform::TextView> letters;
  for (const OptionEntry& entry : kTable) {
    // Options with a value stay out: in "-bi" the "i" is the value of "-b", not a second option.
    if (entry.role == OptionRole::kNoToken || !entry.value.empty()) continue;
    for (const std::u16string_view name : NamesInUse(entry).short_names) {
      // Two characters are the prefix and one more, which also drops the empty places. On POSIX
      // this gives "-?", "-h", "-i", "-l", "-w", "-q" and "-n".
      if (name.size() == 2) letters.push_back(name);
    }
  }
  return letters;
}

}  // namespace run
