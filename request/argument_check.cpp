#include "request/argument_check.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "console/format.h"
#include "params/process_arguments.h"
#include "platform/platform.h"
#include "request/help_screen.h"
#include "request/misuse_refusal.h"
#include "request/near_option.h"
#include "request/option_table.h"
#include "tables/broken_table.h"

namespace run {
namespace {

ExitStatus Refuse(console::Console& console, std::u16string_view message) {
  console.Beep();
  console.WriteLine(message);
  return ExitStatus::kRefused;
}

// A name as the file system compares it.
platform::Text ComparableFullPath(std::u16string_view name) {
  platform::Text path = platform::FullPathName(name);
  return platform::kFileNamesIgnoreCase ? platform::UpperCase(path) : path;
}

// Whether the two names reach one file: the same full path, or (where the
// output exists) the same file by another route, such as a link or a
// standard stream that a shell opened on it. `standard_input`: its status,
// where the input is standard input.
bool SameFile(const FileNames& names,
              const std::optional<platform::StandardInputStatus>& standard_input) {
  const std::u16string_view in = names.input;
  const std::u16string_view out = names.output;
  const bool standard = NamesStandardStream(in) || NamesStandardStream(out);
  if (!standard && ComparableFullPath(in) == ComparableFullPath(out)) return true;
  const auto out_identity = OutputIdentity(out);
  if (!out_identity) return false;
  if (!NamesStandardStream(in)) return out_identity == platform::IdentityOf(in);
  return standard_input && standard_input->identity == *out_identity;
}

// Whether the input is known to be empty before it is read: a regular file
// of size 0, or standard input at the end of a regular file. A stream's size
// says nothing: the load finds out. A closed standard input the load reports.
bool KnownEmpty(const FileNames& names,
                const std::optional<platform::StandardInputStatus>& standard_input) {
  if (!NamesStandardStream(names.input)) {
    return !platform::IsStreamAt(names.input) && FileSizeByName(names.input) == 0;
  }
  return standard_input && !standard_input->stream && standard_input->remaining == 0;
}

// What the check decides for each reading of the options.

// Why the table `name` cannot be used: its file, or one it includes, cannot
// be read or is no display table.
platform::Text BrokenTableMessage(platform::TextView name, const tables::BrokenTable& broken) {
  if (broken.fault() == tables::TableFault::kUnreadable) {
    return console::Format(u"Die Tabelle \"%s\" kann nicht gelesen werden (\"%s\")!",
                           {name, broken.file()});
  }
  if (broken.line() == 0) {
    return console::Format(u"Die Tabelle \"%s\" ist fehlerhaft (\"%s\")!", {name, broken.file()});
  }
  return console::Format(u"Die Tabelle \"%s\" ist fehlerhaft (\"%s\", Zeile %s)!",
                         {name, broken.file(), console::DecimalText(broken.line())});
}

// A display table read, or the refusal of its name.
using ReadTable = std::variant<braille::NamedTable, ExitStatus>;

ReadTable ReadNamedTable(console::Console& console, MisuseScreen screen,
                         const tables::TableLibrary& library, platform::TextView name) {
  std::optional<tables::DisplayTable> table;
  try {
    table = library.Read(name);
  } catch (const tables::BrokenTable& broken) {
    return RefuseMisuse(console, screen, {BrokenTableMessage(name, broken)});
  }
  if (table) return braille::NamedTable{platform::Text(name), *std::move(table)};
  platform::Text names;
  for (const platform::Text& known : library.Names()) {
    if (!names.empty()) names += u", ";
    names += known;
  }
  return RefuseMisuse(console, screen,
                      {console::Format(u"Die Tabelle \"%s\" gibt es nicht!", {name}),
                       names.empty() ? platform::Text(u"Es gibt keine Tabellen.")
                                     : console::Format(u"Es gibt: %s", {names})});
}

// The tables named, read: the target, and the book's own where it is named,
// else the one for Unicode Braille.
std::variant<BookTables, ExitStatus> ReadTables(console::Console& console, MisuseScreen screen,
                                                const tables::TableLibrary& library,
                                                const TableNames& names) {
  ReadTable target = ReadNamedTable(console, screen, library, names.target);
  if (const auto* refused = std::get_if<ExitStatus>(&target)) return *refused;
  ReadTable source =
      ReadNamedTable(console, screen, library,
                     names.source ? platform::TextView(*names.source) : kUnicodeTableName);
  if (const auto* refused = std::get_if<ExitStatus>(&source)) return *refused;
  braille::NamedTable& source_table = std::get<braille::NamedTable>(source);
  braille::NamedTable& target_table = std::get<braille::NamedTable>(target);
  if (names.source)
    return BookTables{NamedSource{std::move(source_table)}, std::move(target_table)};
  return BookTables{OwnSource{std::move(source_table)}, std::move(target_table)};
}

CheckedArguments Check(console::Console& console, MisuseScreen, std::span<const platform::Text>,
                       const HelpAsked&) {
  ShowHelp(console, false);
  return ExitStatus::kSuccess;
}

CheckedArguments Check(console::Console&, MisuseScreen, std::span<const platform::Text>,
                       const SendToAsked&) {
  return SendToRequest{};
}

CheckedArguments Check(console::Console& console, MisuseScreen, std::span<const platform::Text>,
                       const DesktopHelpAsked&) {
  ShowDesktopHelp(console);
  return ExitStatus::kSuccess;
}

// The designed message names the option as the parameter list filed it, the
// short screen as it was typed; the option meant, where one is near, follows.
CheckedArguments Check(console::Console& console, MisuseScreen screen,
                       std::span<const platform::Text>, const UnknownOption& unknown) {
  const platform::Text& named = screen == MisuseScreen::kShort ? unknown.typed : unknown.option;
  const platform::Text message = console::Format(u"Der Parameter \"%s\" existiert nicht!", {named});
  const auto near = NearOption(unknown.typed);
  if (!near) return RefuseMisuse(console, screen, {message});
  return RefuseMisuse(console, screen,
                      {message, console::Format(u"Gemeint ist vielleicht %s.", {*near})});
}

// Where the platform joins a value to its option with a colon and the name
// was typed alone, the value it was meant to join follows the refusal:
// "/B 2" gets "/B:2", "/B" at the end "/B:LISTE".
CheckedArguments Check(console::Console& console, MisuseScreen screen,
                       std::span<const platform::Text>, const InvalidValue& invalid) {
  const OptionEntry& entry = EntryOf(invalid.option);
  const platform::Text message = entry.refuse_value(invalid.value);
  if (!invalid.name_alone || ValueJoinersInUse().short_token != u":") {
    return RefuseMisuse(console, screen, {message});
  }
  const std::optional<platform::Text>& next = invalid.name_alone->next_file;
  const platform::Text example =
      OptionBeforeValue(invalid.option) + (next ? *next : platform::Text(entry.value));
  return RefuseMisuse(
      console, screen,
      {message, console::Format(u"Der Wert folgt nach dem Doppelpunkt: %s.", {example})});
}

CheckedArguments Check(console::Console& console, MisuseScreen screen,
                       std::span<const platform::Text>, const OptionsClash& clash) {
  return RefuseMisuse(console, screen,
                      {console::Format(u"Die Optionen \"%s\" und \"%s\" passen nicht zusammen!",
                                       {OptionName(clash.first), OptionName(clash.second)})});
}

// What the options choose for an exchange.
ExchangeOrder OrderOf(const ChosenOptions& chosen) {
  return {chosen.choices, chosen.book, chosen.braille_pages, chosen.copies};
}

// Every file name a book into the one output: at least one, standard input
// once at most (it can be read only once), each book checked as the input
// of a single exchange is.
CheckedArguments CheckJoin(console::Console& console, MisuseScreen screen,
                           std::span<const platform::Text> files, const platform::Text& output,
                           const ExchangeOrder& order) {
  if (files.empty()) {
    return RefuseMisuse(console, screen, {u"Es muss mindestens eine Indatei angegeben werden!"});
  }
  if (std::count_if(files.begin(), files.end(), NamesStandardStream) > 1) {
    return RefuseMisuse(console, screen,
                        {console::Format(u"Die Standardeingabe \"%s\" kann nur einmal "
                                         u"gelesen werden!",
                                         {platform::kStandardStreamName})});
  }
  for (const platform::Text& input : files) {
    if (const auto refused = CheckBook(console, {input, output}, false)) return *refused;
  }
  return JoinRequest{{files.begin(), files.end()}, output, order};
}

// The program's own options: the count of file names they need, then the
// input (where the outputs go beside their inputs, each book later on its
// own).
CheckedArguments CheckBooks(console::Console& console, MisuseScreen screen,
                            std::span<const platform::Text> files, const ChosenOptions& chosen) {
  constexpr std::u16string_view kTwoNames = u"Es muss In- und Outdatei angegeben werden!";
  if (chosen.output) return CheckJoin(console, screen, files, *chosen.output, OrderOf(chosen));
  if (chosen.beside) {
    if (files.empty()) return RefuseMisuse(console, screen, {kTwoNames});
    // Standard input has no name to put an output beside.
    if (std::any_of(files.begin(), files.end(), NamesStandardStream)) {
      return RefuseMisuse(
          console, screen,
          {console::Format(u"Mit %s braucht jede Indatei einen Namen: \"%s\" "
                           u"geht nicht.",
                           {OptionName(Option::kBeside), platform::kStandardStreamName})});
    }
    return BesideRequest{{files.begin(), files.end()}, OrderOf(chosen)};
  }
  if (chosen.report) {
    // Several books are each checked just before their own report.
    if (chosen.report_each && files.size() > 1) {
      return ReportsRequest{{files.begin(), files.end()}, chosen.book};
    }
    if (files.size() != 1) {
      return RefuseMisuse(console, screen, {u"Es muss genau eine Indatei angegeben werden!"});
    }
    if (const auto refused = CheckBook(console, {files[0], {}}, true)) return *refused;
    return ReportRequest{files[0], chosen.book};
  }
  if (files.size() != 2) return RefuseMisuse(console, screen, {kTwoNames});
  const FileNames names{files[0], files[1]};
  if (const auto refused = CheckBook(console, names, false)) return *refused;
  return ExchangeRequest{names, OrderOf(chosen)};
}

// The tables first, before any book is looked at.
CheckedArguments Check(console::Console& console, MisuseScreen screen,
                       std::span<const platform::Text> files, const ChosenOptions& chosen,
                       const tables::TableLibrary& library) {
  if (!chosen.tables) return CheckBooks(console, screen, files, chosen);
  std::variant<BookTables, ExitStatus> tables =
      ReadTables(console, screen, library, *chosen.tables);
  if (const auto* refused = std::get_if<ExitStatus>(&tables)) return *refused;
  ChosenOptions with_tables = chosen;
  with_tables.book.tables = std::get<BookTables>(std::move(tables));
  return CheckBooks(console, screen, files, with_tables);
}

template <typename Asked>
CheckedArguments Check(console::Console& console, MisuseScreen screen,
                       std::span<const platform::Text> files, const Asked& asked,
                       const tables::TableLibrary&) {
  return Check(console, screen, files, asked);
}

}  // namespace

params::ParamList ParamListOf(std::span<const platform::Text> process_arguments) {
  params::PrefixSet prefixes;
  prefixes.set(params::OptionPrefix());
  return params::ParamList::OfProcessArguments(platform::kArgumentConvention, process_arguments,
                                               prefixes, ValueOptionsInUse(), LetterOptionsInUse());
}

params::ParamList ProcessParameters() { return ParamListOf(params::ProcessArguments()); }

CheckedArguments CheckArguments(console::Console& console, std::span<const platform::Text> files,
                                const OptionReading& reading, const tables::TableLibrary& library,
                                MisuseScreen screen) {
  return std::visit(
      [&](const auto& asked) { return Check(console, screen, files, asked, library); }, reading);
}

namespace {

// The refusal of an input that names no file: a folder, a name the system
// may not look at, or nothing; nothing where the file is there.
std::optional<ExitStatus> RefuseAbsent(console::Console& console, platform::TextView input) {
  std::u16string_view format;
  switch (platform::PresenceAt(input)) {
    case platform::Presence::kFile:
      return std::nullopt;
    case platform::Presence::kFolder:
      format = u"Die Indatei \"%s\" ist ein Ordner!";
      break;
    case platform::Presence::kOutOfReach:
      format = u"Die Indatei \"%s\" ist nicht lesbar!";
      break;
    case platform::Presence::kMissing:
      format = u"Die Indatei \"%s\" existiert nicht!";
      break;
  }
  return Refuse(console, console::Format(format, {input}));
}

}  // namespace

std::optional<ExitStatus> CheckBook(console::Console& console, const FileNames& names,
                                    bool report) {
  std::optional<platform::StandardInputStatus> standard_input;  // asked once
  if (NamesStandardStream(names.input)) {
    standard_input = platform::StatusOfStandardInput();
  } else if (const auto refused = RefuseAbsent(console, names.input)) {
    return *refused;
  }
  if (!report && SameFile(names, standard_input)) {
    return Refuse(console, u"In- und Outdatei dürfen nicht denselben Namen haben!");
  }
  if (KnownEmpty(names, standard_input)) {
    return Refuse(console, console::Format(u"Die Indatei \"%s\" ist leer!", {names.input}));
  }
  return std::nullopt;
}

std::int64_t FileSizeByName(platform::TextView name) noexcept {
  try {
    // A name that cannot be expanded gives an empty path, which the lookup
    // does not find.
    const platform::Text full_path = platform::FullPathName(name);
    return platform::FileSizeAt(full_path).value_or(-1);
  } catch (...) {
    // Only the memory for the full path can fail; the lookup found nothing.
    return -1;
  }
}

}  // namespace run
