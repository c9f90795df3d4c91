// The argument check: decides from the command line and from what its names
// reach (whether a file exists, its size, which file it is), before the book
// is read, whether the pages may be exchanged. Where each output goes beside
// its input, each book is checked just before its own exchange, after those
// before it have been written.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "console/console.h"
#include "exchange/exchange_plan.h"
#include "params/param_list.h"
#include "platform/platform.h"
#include "report/target_format.h"
#include "request/exit_status.h"
#include "request/file_names.h"

namespace run {

// The parameter list of the process arguments: options opened by the
// platform's prefix, their second character upper-cased.
params::ParamList ProcessParameters();

// The work the arguments ask for, and its files.
struct Request {
  enum class Work {
    kExchange,  // the pages of the input into the output file
    kReport,    // the report of the input alone; the output name is empty
    kBeside,    // each of `inputs` into an output beside it; `names` is empty
    kSendTo,    // the "Senden an" entries; no file at all
  };
  Work work = Work::kExchange;
  FileNames names;
  std::vector<platform::Text> inputs;
  braille::ExchangeChoices choices;
  // The format the book must fit: the exchange writes no book that does not,
  // the report tells what does not fit.
  std::optional<braille::TargetFormat> format;
};

// What the check decides: the request when it may be carried out, else the
// status the run ends with (kSuccess after the help that was asked for,
// kRefused after a refusal).
using CheckedArguments = std::variant<Request, ExitStatus>;

// Answers a request for help, refuses misuse (an unknown option, a list of
// sheets that is none, options that do not go together, a wrong count of
// file names) and an input file that does not exist, is the output file or
// is empty (CheckBook); each refusal after a beep. Where each output goes
// beside its input, the books are left for CheckBook one by one. It decides from names and the
// status of standard input, reading nothing: the size is judged where the input is a regular file
// (standard input from where it stands); a stream's emptiness shows only when the load reads it.
CheckedArguments CheckArguments(console::Console& console, const params::ParamList& params);

// Refuses, after a beep, an input file that does not exist, is the output
// file (unless `report`) or is empty; nothing where the book may be read.
std::optional<ExitStatus> CheckBook(console::Console& console, const FileNames& names, bool report);

// True where the program's text must keep off standard output, decided
// before any is written: the book goes there (the second file name is the
// standard stream's), or standard output is a file or a pipe that one of the
// two names (where the outputs go beside their inputs: an input or its
// output), or standard input as the input, reaches too, so that the text
// would end up in the book or the input. Everything the program says then
// goes to standard error.
bool TextGoesToStandardError(const params::ParamList& params);

// The help screen, after a beep when `beep` is set.
void ShowHelp(console::Console& console, bool beep);

// True when the options ask for the version (POSIX: "--version"): it is the
// first option, or the first after the program's own ones.
bool VersionRequested(const params::ParamList& params);

// True when the options ask for a quiet run; the console is made quiet
// before the banner.
bool QuietRequested(const params::ParamList& params);

// The program's name and version on one line, nothing else; raises
// InOutError when standard output cannot take it.
void ShowVersion(console::Console& console);

// The size in bytes of the first directory entry that a lookup of the name's
// full path finds (files, directories, hidden and system entries alike), or
// -1 when the lookup finds nothing. It writes to no console and lets no
// failure escape: it answers through its result.
std::int64_t FileSizeByName(platform::TextView name) noexcept;

}  // namespace run
