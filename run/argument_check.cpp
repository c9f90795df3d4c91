#include "run/argument_check.h"

#include <algorithm>

#include "console/format.h"
#include "params/process_arguments.h"
#include "platform/platform.h"
#include "run/option_texts.h"
#include "run/version.h"

namespace {

ExitStatus Refuse(Console& console, std::u16string_view message) {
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
// output exists) the same file by another route, such as a link.
bool SameFile(std::u16string_view in, std::u16string_view out) {
  if (ComparableFullPath(in) == ComparableFullPath(out)) return true;
  const auto out_identity = platform::IdentityOf(out);
  return out_identity && out_identity == platform::IdentityOf(in);
}

bool IsHelpRequest(std::u16string_view option) {
  const auto& requests = OptionTextsInUse().help_requests;
  return std::find(requests.begin(), requests.end(), option) != requests.end();
}

}  // namespace

ParamList ProcessParameters() {
  PrefixSet prefixes;
  prefixes.set(OptionPrefix());
  return ParamList::OfProcessArguments(platform::kArgumentConvention, ProcessArguments(), prefixes,
                                       OptionCase::kSecondUpper);
}

bool VersionRequested(const ParamList& params) {
  const std::u16string_view request = OptionTextsInUse().version_request;
  if (request.empty()) return false;
  // As for help, the first option alone decides.
  return !params.Options().empty() && params.Options().front() == request;
}

void ShowVersion(Console& console) {
  console.WriteLine(Format(u"%s %s", {kProgramName, kProgramVersion}));
  // Scripts read this line: it must be out, or the run is a failure.
  console.Flush();
}

CheckedArguments CheckArguments(Console& console, const ParamList& params) {
  if (!params.Options().empty()) {
    // The first option alone decides.
    const platform::Text& option = params.Options().front();
    if (IsHelpRequest(option)) {
      ShowHelp(console, false);
      return ExitStatus::kSuccess;
    }
    ShowHelp(console, true);
    console.WriteLine(Format(u"Der Parameter \"%s\" existiert nicht!", {option}));
    return ExitStatus::kRefused;
  }
  if (params.Files().size() != 2) {
    ShowHelp(console, true);
    console.WriteLine(u"Es muss In- und Outdatei angegeben werden!");
    return ExitStatus::kRefused;
  }

  FileNames names{params.Files()[0], params.Files()[1]};
  if (!platform::FileExists(names.input)) {
    return Refuse(console, Format(u"Die Indatei \"%s\" existiert nicht!", {names.input}));
  }
  if (SameFile(names.input, names.output)) {
    return Refuse(console, u"In- und Outdatei dürfen nicht denselben Namen haben!");
  }
  if (FileSizeByName(names.input) == 0) {
    return Refuse(console, Format(u"Die Indatei \"%s\" ist leer!", {names.input}));
  }
  return names;
}

void ShowHelp(Console& console, bool beep) {
  if (beep) console.Beep();
  const OptionTexts& options = OptionTextsInUse();
  const platform::Text program = ExecutableFileName();
  console.WriteLine(u"Dieses Programm tauscht ungerade mit gerade Brailleseiten.");
  console.WriteLine(u"");
  console.WriteLine(Format(u"Syntax: %s <Indatei> <Outdatei> [%s|%s]",
                           {program, options.help_question, options.help_letter}));
  console.WriteLine(u"");
  console.WriteLine(Format(u"%s     =  Einzulesende Brailledatei.", {u"Indatei"}));
  console.WriteLine(Format(u"%s    =  Zu erstellende Brailledatei.", {u"Outdatei"}));
  console.WriteLine(Format(u"%s oder %s  =  Zeigt diese Hilfe%s.",
                           {options.help_question, options.help_letter, options.help_also}));
  for (const platform::Text& line : options.further_option_lines) console.WriteLine(line);
  console.WriteLine(u"");
  console.WriteLine(Format(u"Beispiel: %s %s %s", {program, u"test.brl", u"test2.brl"}));
  console.WriteLine(u"");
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
