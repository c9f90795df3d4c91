// The command line split into file tokens and option tokens.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "params/prefix_set.h"
#include "platform/platform.h"

// How an option token's letters are kept.
enum class OptionCase {
  kAsWritten,
  kSecondUpper,  // the second character upper-cased: "/help" becomes "/Help"
};

// Splits the raw arguments once, when it is built, into file tokens and
// option tokens, and answers read-only questions about them. Every token is
// non-empty and trimmed.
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
// "--" ends the options: every later argument is a file token.
class ParamList {
 public:
  // The raw arguments are `given` when it holds an element, else the process
  // arguments of the running process. A given list is walked as it stands
  // under the convention in use, never joined or split at "|".
  ParamList(const std::vector<platform::Text>& given, const PrefixSet& prefixes,
            OptionCase option_case);

  // The same with the convention and the process arguments given instead of
  // taken from the running process.
  ParamList(platform::ArgumentConvention convention,
            std::span<const platform::Text> process_arguments,
            const std::vector<platform::Text>& given, const PrefixSet& prefixes,
            OptionCase option_case);

  // The file token at the 1-based `index`, or an empty text.
  platform::Text File(std::int32_t index) const;
  // The option token at the 1-based `index`, or an empty text.
  platform::Text Option(std::int32_t index) const;

  std::int32_t FileCount() const { return static_cast<std::int32_t>(files_.size()); }
  std::int32_t OptionCount() const { return static_cast<std::int32_t>(options_.size()); }

 private:
  void Parse(platform::ArgumentConvention convention, std::span<const platform::Text> raw_arguments,
             const PrefixSet& prefixes, OptionCase option_case);
  void ParseWindowsArgument(platform::TextView raw_argument, const PrefixSet& prefixes,
                            OptionCase option_case);
  // Files the trimmed token, if anything is left of it, as an option token
  // when `option` is set and as a file token otherwise.
  void AddToken(platform::TextView token, bool option, OptionCase option_case);

  std::vector<platform::Text> files_;    // file tokens, in the order met
  std::vector<platform::Text> options_;  // option tokens, in the order met
};
