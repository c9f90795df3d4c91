// Which standard streams the program's text and beeps keep off, decided once
// before any text is written: a stream that reaches the book or a file the
// run reads or writes takes nothing of the console's.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "request/chosen_options.h"

namespace run {

// What the decision is made from: which file or pipe each of standard output
// and standard error is (nothing for a terminal, another device or a closed
// stream, which no file can be), whether the output's name is standard
// output's and whether the options ask for a book to be made at all (not for
// help, the version or a report), and the existing files that the run's names
// reach (an output not yet made reaches none).
struct StreamsAndFiles {
  std::optional<platform::FileIdentity> standard_output;
  std::optional<platform::FileIdentity> standard_error;
  bool output_is_standard_output = false;
  bool book_asked = false;
  std::vector<platform::FileIdentity> files;
};

// The streams the console keeps off. Standard output: the program's text
// goes to standard error instead. Standard error: nothing at all is written
// to it, no text and no beep; where standard output is kept off too, the
// text goes nowhere and only the exit status tells.
struct StreamsToKeepOff {
  bool standard_output = false;
  bool standard_error = false;
  friend bool operator==(const StreamsToKeepOff&, const StreamsToKeepOff&) = default;
};

// Standard output is kept off where the output's name is standard output's
// or where it is one of the files; standard error where it is one of the
// files or, where a book is asked for standard output, the same file or pipe
// as standard output.
StreamsToKeepOff StreamsToKeepOffFor(const StreamsAndFiles& found);

// What the files on the command line and the standard streams reach now:
// the input (standard input's file where it is `-`) and the output, or,
// where each output goes beside its input, every input and its output,
// where all go into one output (-o), every input and that output, and
// where each name is a book to report on, every input. Only the first two
// names count otherwise; the check refuses more.
StreamsAndFiles FindStreamsAndFiles(std::span<const platform::Text> files,
                                    const RunOptions& options);

}  // namespace run
