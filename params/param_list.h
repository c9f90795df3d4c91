// The command line split into file tokens and option tokens.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "params/prefix_set.h"
#include "platform/platform.h"

namespace params {

// Ends the options under the POSIX convention; every later argument is a file.
inline constexpr platform::TextView kEndOfOptions = u"--";

// An option token as the list files it: its second character upper-cased,
// the rest as written ("/help" becomes "/Help", "-h" becomes "-H", "--info"
// stays), so that an option's letter may be typed in either case.
platform::Text AsFiled(platform::TextView option);

// POSIX convention: an option that takes a value. Where its token stands
// alone, the next argument is its value, joined to the token with `joiner`:
// "-b" "2" is filed as "-B2" and "--blaetter" "2" as "--blaetter=2", just as
// if each had been written as one argument.
struct ValueOption {
  platform::TextView option;  // as written ("-b"); filed as AsFiled says
  platform::TextView joiner;
};

// An option token as it was typed, beside the token as the list files it.
struct TypedOption {
  platform::Text typed;  // trimmed, every character in the case typed ("-help")
  // The file token that came right after the option token, where one did:
  // "/B 2" gives "2", the value that its colon was meant to join.
  std::optional<platform::Text> next_file;
};

// Splits the raw arguments once, when it is built, into file tokens and
// option tokens, and answers read-only questions about them. Every token is
// non-empty and trimmed; every option token is filed as AsFiled says.
//
// Windows convention: the process arguments are joined with "|" and split
// there again into raw arguments. Within a raw argument every prefix
// character opens a new token; the text before the first one is a file
// token, each token a prefix character opens is an option token ("x/y" gives
// the file token "x" and the option token "/Y").
//
// POSIX convention: each argument as it stands is one raw argument and, once
// trimmed, one token: an option token when it starts with a prefix character,
// a file token otherwise ("my-book.brl", "/home/a/in.brl", "a|b.brl"). A lone
// "--" ends the options: every later argument is a file token. An option of
// `value_options` that stands alone takes the next argument, whatever it is.
// Options of one letter bundle, as POSIX utilities let them: a prefix and
// several letters, each one of `letter_options` (which take no value) but
// the last, which may be a value option of one letter, is one token for each
// letter ("-qi" is "-q" "-i", "-qlb3" and "-qlb" "3" are "-q" "-l" "-b3"). A
// token with a letter that is neither stays whole ("-qx" is filed "-Qx").
class ParamList {
 public:
  // Walks `raw_arguments` as they stand under `convention`: they are never
  // joined or split at "|".
  ParamList(platform::ArgumentConvention convention, std::span<const platform::Text> raw_arguments,
            const PrefixSet& prefixes, std::span<const ValueOption> value_options = {},
            std::span<const platform::TextView> letter_options = {});

  // The list of a process's arguments: under the Windows convention they are
  // first joined with "|" and split there again into raw arguments
  // (params/param_string.h); under the POSIX convention each is one raw
  // argument.
  static ParamList OfProcessArguments(platform::ArgumentConvention convention,
                                      std::span<const platform::Text> process_arguments,
                                      const PrefixSet& prefixes,
                                      std::span<const ValueOption> value_options = {},
                                      std::span<const platform::TextView> letter_options = {});

  // The file tokens and the option tokens, each in the order met.
  std::span<const platform::Text> Files() const { return files_; }
  std::span<const platform::Text> Options() const { return options_; }
  // Each option token as typed, one for each of Options(), in their order.
  std::span<const TypedOption> TypedOptions() const { return typed_options_; }

 private:
  void ParseWindowsArgument(platform::TextView raw_argument, const PrefixSet& prefixes);
  // Files a POSIX option token: one token for each letter of a bundle, else
  // the token whole.
  void AddPosixOption(platform::TextView token, std::span<const ValueOption> value_options,
                      std::span<const platform::TextView> letter_options);
  // Files the trimmed token, if anything is left of it, as an option token
  // when `option` is set and as a file token otherwise.
  void AddToken(platform::TextView token, bool option);

  std::vector<platform::Text> files_;       // file tokens, in the order met
  std::vector<platform::Text> options_;     // option tokens, in the order met
  std::vector<TypedOption> typed_options_;  // the same, as typed
  bool option_filed_last_ = false;          // the token filed last is an option token
};

}  // namespace params
