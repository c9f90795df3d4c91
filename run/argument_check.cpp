#include "run/argument_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/format.h"
#include "params/process_arguments.h"
#include "platform/platform.h"
#include "run/chosen_options.h"
#include "run/option_texts.h"
#include "run/version.h"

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

// The stamp of an open file; nothing where it is not open or cannot tell.
std::optional<platform::FileStamp> StampOf(const platform::File& file) {
  platform::FileStamp stamp;
  if (!file.IsOpen() || file.Stamp(stamp) != platform::ErrorCode::kSuccess) return std::nullopt;
  return stamp;
}

// Whether the two names reach one file: the same full path, or (where the
// output exists) the same file by another route, such as a link or a
// standard stream that a shell opened on it. `standard_input`: its stamp as
// the check opened it, where the input is standard input.
bool SameFile(const FileNames& names, const std::optional<platform::FileStamp>& standard_input) {
  const std::u16string_view in = names.input;
  const std::u16string_view out = names.output;
  const bool standard = NamesStandardStream(in) || NamesStandardStream(out);
  if (!standard && ComparableFullPath(in) == ComparableFullPath(out)) return true;
  const auto out_identity = OutputIdentity(out);
  if (!out_identity) return false;
  if (!NamesStandardStream(in)) return out_identity == platform::IdentityOf(in);
  return standard_input && standard_input->identity == *out_identity;
}

// The size of the input: of the file its name reaches, or of standard input
// as the check opened it (-1 where it could not be opened: the load reports
// that).
std::int64_t InputSize(const FileNames& names,
                       const std::optional<platform::FileStamp>& standard_input) {
  if (!NamesStandardStream(names.input)) return FileSizeByName(names.input);
  if (!standard_input) return -1;
  return standard_input->size;
}

}  // namespace

params::ParamList ProcessParameters() {
  params::PrefixSet prefixes;
  prefixes.set(params::OptionPrefix());
  return params::ParamList::OfProcessArguments(
      platform::kArgumentConvention, params::ProcessArguments(), prefixes,
      params::OptionCase::kSecondUpper, OptionTextsInUse().sheet_requests);
}

bool VersionRequested(const params::ParamList& params) {
  return std::holds_alternative<VersionAsked>(ReadOptions(params.Options()));
}

bool QuietRequested(const params::ParamList& params) { return QuietAsked(params.Options()); }

void ShowVersion(console::Console& console) {
  console.WriteRequestedLine(console::Format(u"%s %s", {kProgramName, kProgramVersion}));
  // Scripts read this line: it must be out, or the run is a failure.
  console.Flush();
}

CheckedArguments CheckArguments(console::Console& console, const params::ParamList& params) {
  const OptionReading reading = ReadOptions(params.Options());
  if (std::holds_alternative<HelpAsked>(reading)) {
    ShowHelp(console, false);
    return ExitStatus::kSuccess;
  }
  if (std::holds_alternative<VersionAsked>(reading)) {
    ShowVersion(console);
    return ExitStatus::kSuccess;
  }
  const auto* chosen = std::get_if<ChosenOptions>(&reading);
  if (!chosen) {
    ShowHelp(console, true);
    if (const auto* unknown = std::get_if<UnknownOption>(&reading)) {
      console.WriteLine(
          console::Format(u"Der Parameter \"%s\" existiert nicht!", {unknown->option}));
    } else if (const auto* invalid = std::get_if<InvalidSheetList>(&reading)) {
      console.WriteLine(console::Format(u"Die Blattliste \"%s\" ist ungültig!", {invalid->list}));
    } else {
      const auto& clash = std::get<OptionsClash>(reading);
      console.WriteLine(console::Format(u"Die Optionen \"%s\" und \"%s\" passen nicht zusammen!",
                                        {clash.first, clash.second}));
    }
    return ExitStatus::kRefused;
  }
  Request request;
  if (chosen->report) request.work = Request::Work::kReport;
  request.choices = {chosen->blank_partner, chosen->sheets};
  const bool report = request.work == Request::Work::kReport;
  if (params.Files().size() != (report ? 1u : 2u)) {
    ShowHelp(console, true);
    console.WriteLine(report ? u"Es muss genau eine Indatei angegeben werden!"
                             : u"Es muss In- und Outdatei angegeben werden!");
    return ExitStatus::kRefused;
  }

  FileNames& names = request.names;
  names.input = params.Files()[0];
  if (!report) names.output = params.Files()[1];
  std::optional<platform::FileStamp> standard_input;  // its stamp, asked once
  if (NamesStandardStream(names.input)) {
    request.input.open_error = request.input.file.OpenStandardInput();
    standard_input = StampOf(request.input.file);
  } else if (!platform::FileExists(names.input)) {
    return Refuse(console, console::Format(u"Die Indatei \"%s\" existiert nicht!", {names.input}));
  }
  if (!report && SameFile(names, standard_input)) {
    return Refuse(console, u"In- und Outdatei dürfen nicht denselben Namen haben!");
  }
  if (InputSize(names, standard_input) == 0) {
    return Refuse(console, console::Format(u"Die Indatei \"%s\" ist leer!", {names.input}));
  }
  return request;
}

bool BookGoesToStandardOutput(const params::ParamList& params) {
  return params.Files().size() >= 2 && NamesStandardStream(params.Files()[1]);
}

void ShowHelp(console::Console& console, bool beep) {
  if (beep) console.Beep();
  const OptionTexts& options = OptionTextsInUse();
  const platform::Text program = console::ExecutableFileName();
  console.WriteRequestedLine(u"Dieses Programm tauscht ungerade mit gerade Brailleseiten.");
  console.WriteRequestedLine(u"");
  console.WriteRequestedLine(
      console::Format(u"Syntax: %s <Indatei> <Outdatei> [%s|%s]",
                      {program, options.help_question, options.help_letter}));
  console.WriteRequestedLine(u"");
  console.WriteRequestedLine(
      console::Format(u"%s     =  Einzulesende Brailledatei.", {u"Indatei"}));
  console.WriteRequestedLine(
      console::Format(u"%s    =  Zu erstellende Brailledatei.", {u"Outdatei"}));
  console.WriteRequestedLine(
      console::Format(u"%s oder %s  =  Zeigt diese Hilfe%s.",
                      {options.help_question, options.help_letter, options.help_also}));
  for (const platform::Text& line : options.further_option_lines) console.WriteRequestedLine(line);
  console.WriteRequestedLine(u"");
  console.WriteRequestedLine(
      console::Format(u"Beispiel: %s %s %s", {program, u"test.brl", u"test2.brl"}));
  console.WriteRequestedLine(u"");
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
