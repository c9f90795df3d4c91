// The argument check: decides from the command line, before any file is read
// or written, whether the pages may be exchanged.
#pragma once

#include <cstdint>
#include <variant>

#include "console/console.h"
#include "params/param_list.h"
#include "platform/platform.h"
#include "run/exit_status.h"
#include "run/file_names.h"

// The parameter list of the process arguments: options opened by the
// platform's prefix, their second character upper-cased.
ParamList ProcessParameters();

// What the check decides: the two file names when the pages may be
// exchanged, else the status the run ends with (kSuccess after the help that
// was asked for, kRefused after a refusal).
using CheckedArguments = std::variant<FileNames, ExitStatus>;

// Answers a request for help, refuses misuse and an input file that does not
// exist, is the output file or is empty; each refusal after a beep.
CheckedArguments CheckArguments(Console& console, const ParamList& params);

// The help screen, after a beep when `beep` is set.
void ShowHelp(Console& console, bool beep);

// True when the first option asks for the version (POSIX: "--version").
bool VersionRequested(const ParamList& params);

// The program's name and version on one line, nothing else; raises
// InOutError when standard output cannot take it.
void ShowVersion(Console& console);

// The size in bytes of the first directory entry that a lookup of the name's
// full path finds (files, directories, hidden and system entries alike), or
// -1 when the lookup finds nothing. It writes to no console and lets no
// failure escape: it answers through its result.
std::int64_t FileSizeByName(platform::TextView name) noexcept;
