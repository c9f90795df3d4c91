// The argument check: decides from the command line and from what its names
// reach (whether a file exists, its size, which file it is), before the book
// is read, whether the pages may be exchanged. Where each output goes beside
// its input, each book is checked just before its own exchange, after those
// before it have been written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "console/console.h"
#include "params/param_list.h"
#include "platform/platform.h"
#include "request/chosen_options.h"
#include "request/exit_status.h"
#include "request/file_names.h"
#include "request/misuse_refusal.h"
#include "request/request.h"
#include "tables/table_library.h"

namespace run {

// The parameter list of these process arguments: options opened by the
// platform's prefix, their second character upper-cased, the values of the
// table's options joined to them, a POSIX bundle of the table's letters
// taken apart.
params::ParamList ParamListOf(std::span<const platform::Text> process_arguments);

// The parameter list of the running process's arguments, as ParamListOf.
params::ParamList ProcessParameters();

// What the check decides: the request when it may be carried out, else the
// status the run ends with (kSuccess after the help that was asked for,
// kRefused after a refusal).
using CheckedArguments = std::variant<Request, ExitStatus>;

// Answers a request for help (and shows a run from the desktop without a
// name how to use the program there), refuses misuse (an unknown option, a value
// that is none, options that do not go together, a wrong count of file
// names) and an input file that does not exist, is the output file or is
// empty (CheckBook); each refusal after a beep, misuse on `screen`. Where each output goes
// beside its input, or a report takes several books, the books are left for
// CheckBook one by one. It decides
// from the options as read and the file names, and the status of standard
// input, reading nothing: the size is judged where the input is a regular
// file (standard input from where it stands); a stream's emptiness shows
// only when the load reads it. The display tables named are read from
// `library` into the request, before any book: a table that it does not
// hold is refused with the names of those it holds, a table that cannot be
// read is refused too.
CheckedArguments CheckArguments(console::Console& console, std::span<const platform::Text> files,
                                const OptionReading& reading,
                                const tables::TableLibrary& library = tables::TableLibrary({}),
                                MisuseScreen screen = MisuseScreen::kWithHelp);

// Refuses, after a beep, an input file that does not exist, is the output
// file (unless `report`) or is empty; nothing where the book may be read.
std::optional<ExitStatus> CheckBook(console::Console& console, const FileNames& names, bool report);

// The size in bytes of the first directory entry that a lookup of the name's
// full path finds (files, directories, hidden and system entries alike), or
// -1 when the lookup finds nothing. It writes to no console and lets no
// failure escape: it answers through its result.
std::int64_t FileSizeByName(platform::TextView name) noexcept;

}  // namespace run
