#include "request/argument_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/format.h"
#include "params/process_arguments.h"
#include "platform/platform.h"
#include "request/beside_name.h"
#include "request/chosen_options.h"
#include "request/option_texts.h"
#include "words/target_format_texts.h"
#include "words/version.h"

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

}  // namespace

params::ParamList ProcessParameters() {
  params::PrefixSet prefixes;
  prefixes.set(params::OptionPrefix());
  return params::ParamList::OfProcessArguments(
      platform::kArgumentConvention, params::ProcessArguments(), prefixes,
      params::OptionCase::kSecondUpper, ValueOptionsInUse());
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
  if (std::holds_alternative<SendToAsked>(reading)) {
    Request request;
    request.work = Request::Work::kSendTo;
    return request;
  }
  const auto* chosen = std::get_if<ChosenOptions>(&reading);
  if (!chosen) {
    ShowHelp(console, true);
    if (const auto* unknown = std::get_if<UnknownOption>(&reading)) {
      console.WriteLine(
          console::Format(u"Der Parameter \"%s\" existiert nicht!", {unknown->option}));
    } else if (const auto* invalid = std::get_if<InvalidSheetList>(&reading)) {
      console.WriteLine(console::Format(u"Die Blattliste \"%s\" ist ungültig!", {invalid->list}));
    } else if (const auto* format = std::get_if<InvalidFormat>(&reading)) {
      console.WriteLine(InvalidFormatMessage(format->format));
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
  request.format = chosen->format;
  const bool report = request.work == Request::Work::kReport;
  const std::size_t count = params.Files().size();
  if (chosen->beside ? count == 0 : count != (report ? 1u : 2u)) {
    ShowHelp(console, true);
    console.WriteLine(report ? u"Es muss genau eine Indatei angegeben werden!"
                             : u"Es muss In- und Outdatei angegeben werden!");
    return ExitStatus::kRefused;
  }
  if (chosen->beside) {
    request.work = Request::Work::kBeside;
    request.inputs.assign(params.Files().begin(), params.Files().end());
    return request;
  }

  request.names.input = params.Files()[0];
  if (!report) request.names.output = params.Files()[1];
  if (const auto refused = CheckBook(console, request.names, report)) return *refused;
  return request;
}

std::optional<ExitStatus> CheckBook(console::Console& console, const FileNames& names,
                                    bool report) {
  std::optional<platform::StandardInputStatus> standard_input;  // asked once
  if (NamesStandardStream(names.input)) {
    standard_input = platform::StatusOfStandardInput();
  } else if (!platform::FileExists(names.input)) {
    return Refuse(console, console::Format(u"Die Indatei \"%s\" existiert nicht!", {names.input}));
  }
  if (!report && SameFile(names, standard_input)) {
    return Refuse(console, u"In- und Outdatei dürfen nicht denselben Namen haben!");
  }
  if (KnownEmpty(names, standard_input)) {
    return Refuse(console, console::Format(u"Die Indatei \"%s\" ist leer!", {names.input}));
  }
  return std::nullopt;
}

bool TextGoesToStandardError(const params::ParamList& params) {
  const std::span<const platform::Text> files = params.Files();
  const OptionReading reading = ReadOptions(params.Options());
  const auto* chosen = std::get_if<ChosenOptions>(&reading);
  const bool beside = chosen && chosen->beside;
  if (!beside && files.size() >= 2 && NamesStandardStream(files[1])) return true;
  const auto standard_output = platform::IdentityOf(platform::StandardStream::kOutput);
  if (!standard_output) return false;
  const auto reaches_standard_output = [&](platform::TextView name, bool input) {
    const auto identity = input && NamesStandardStream(name)
                              ? platform::IdentityOf(platform::StandardStream::kInput)
                              : platform::IdentityOf(name);
    return identity == standard_output;
  };
  if (beside) {
    // Every file name is an input, and each has its output beside it.
    return std::any_of(files.begin(), files.end(), [&](const platform::Text& input) {
      return reaches_standard_output(input, true) ||
             reaches_standard_output(BesideName(input), false);
    });
  }
  for (std::size_t i = 0; i < files.size() && i < 2; ++i) {
    if (reaches_standard_output(files[i], i == 0)) return true;
  }
  return false;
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
