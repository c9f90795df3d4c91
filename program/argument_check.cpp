#include "program/argument_check.h"

#include <algorithm>

#include "console/format.h"
#include "console/konsole.h"
#include "fileutil/file_size_by_name.h"
#include "params/param_class.h"
#include "params/process_arguments.h"
#include "platform/platform.h"
#include "program/option_texts.h"
#include "program/run_state.h"
#include "program/version.h"

namespace {

void Refuse(std::u16string_view message) {
  Beep();
  WriteLine(message);
  ExitCode = ExitStatus::kRefused;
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

// The parameter list of the process arguments, options opened by the
// platform's prefix, their second character upper-cased.
TParamClass ProcessParameters() {
  TCharSet prefixes;
  prefixes.set(OptionPrefix());
  return TParamClass({}, prefixes, true);
}

bool IsHelpRequest(std::u16string_view option) {
  const auto& requests = OptionTextsInUse().help_requests;
  return std::find(requests.begin(), requests.end(), option) != requests.end();
}

}  // namespace

bool VersionRequested() {
  const std::u16string_view request = OptionTextsInUse().version_request;
  if (request.empty()) return false;
  const TParamClass params = ProcessParameters();
  // As for help, the first option alone decides.
  return params.ParameterCount() > 0 && params.Parameter(1) == request;
}

void ShowVersion() {
  WriteLine(Format(u"%s %s", {kProgramName, kProgramVersion}));
  // Scripts read this line: it must be out, or the run is a failure.
  FlushStandardOutput();
}

bool CheckParameter() {
  const TParamClass params = ProcessParameters();

  if (params.ParameterCount() > 0) {
    // The first option alone decides.
    const platform::Text option = params.Parameter(1);
    if (IsHelpRequest(option)) {
      ShowHelp(false);
    } else {
      ShowHelp(true);
      WriteLine(Format(u"Der Parameter \"%s\" existiert nicht!", {option}));
      ExitCode = ExitStatus::kRefused;
    }
    return false;
  }
  if (params.DateienCount() != 2) {
    ShowHelp(true);
    WriteLine(u"Es muss In- und Outdatei angegeben werden!");
    ExitCode = ExitStatus::kRefused;
    return false;
  }

  InDatei = params.Dateien(1);
  OutDatei = params.Dateien(2);
  if (!platform::FileExists(InDatei)) {
    Refuse(Format(u"Die Indatei \"%s\" existiert nicht!", {InDatei}));
    return false;
  }
  if (SameFile(InDatei, OutDatei)) {
    Refuse(u"In- und Outdatei dürfen nicht denselben Namen haben!");
    return false;
  }
  if (FileSizeByName(InDatei) == 0) {
    Refuse(Format(u"Die Indatei \"%s\" ist leer!", {InDatei}));
    return false;
  }
  return true;
}

void ShowHelp(bool beep) {
  if (beep) Beep();
  const OptionTexts& options = OptionTextsInUse();
  const platform::Text program = ExecutableFileName();
  WriteLine(u"Dieses Programm tauscht ungerade mit gerade Brailleseiten.");
  WriteLine(u"");
  WriteLine(Format(u"Syntax: %s <Indatei> <Outdatei> [%s|%s]",
                   {program, options.help_question, options.help_letter}));
  WriteLine(u"");
  WriteLine(Format(u"%s     =  Einzulesende Brailledatei.", {u"Indatei"}));
  WriteLine(Format(u"%s    =  Zu erstellende Brailledatei.", {u"Outdatei"}));
  WriteLine(Format(u"%s oder %s  =  Zeigt diese Hilfe%s.",
                   {options.help_question, options.help_letter, options.help_also}));
  for (const platform::Text& line : options.further_option_lines) WriteLine(line);
  WriteLine(u"");
  WriteLine(Format(u"Beispiel: %s %s %s", {program, u"test.brl", u"test2.brl"}));
  WriteLine(u"");
}
