// The module Parameter: the command line split into file tokens and option
// tokens.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "params/char_set.h"
#include "platform/platform.h"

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
//
// With ParameterInGbS the second character of an option token is upper-cased
// ("/help" becomes "/Help").
class TParamClass {
 public:
  // Create. The raw arguments are `Parameters` when it holds an element, else
  // the process arguments of the running process. A given list is walked as
  // it stands under the convention in use, never joined or split at "|".
  TParamClass(const std::vector<platform::Text>& Parameters, const TCharSet& Parameterzeichen,
              bool ParameterInGbS);

  // Create with the convention and the process arguments given instead of
  // taken from the running process.
  TParamClass(platform::ArgumentConvention convention,
              std::span<const platform::Text> process_arguments,
              const std::vector<platform::Text>& Parameters, const TCharSet& Parameterzeichen,
              bool ParameterInGbS);

  // Destroy: both lists go with the object.
  virtual ~TParamClass() = default;

  // The file token at the 1-based `Index`, or an empty text.
  platform::Text GetDateien(std::int32_t Index) const;
  platform::Text Dateien(std::int32_t Index) const { return GetDateien(Index); }
  // The option token at the 1-based `Index`, or an empty text.
  platform::Text GetParameter(std::int32_t Index) const;
  platform::Text Parameter(std::int32_t Index) const { return GetParameter(Index); }

  std::int32_t DateienCount() const { return static_cast<std::int32_t>(FDateien.size()); }
  std::int32_t ParameterCount() const { return static_cast<std::int32_t>(FParameter.size()); }

 private:
  void ParseParameters(platform::ArgumentConvention convention,
                       std::span<const platform::Text> raw_arguments,
                       const TCharSet& Parameterzeichen, bool ParameterInGbS);
  void ParseWindowsArgument(platform::TextView raw_argument, const TCharSet& Parameterzeichen,
                            bool ParameterInGbS);
  // Files the trimmed token, if anything is left of it, as an option token
  // when `option` is set and as a file token otherwise.
  void FlushToken(platform::TextView token, bool option, bool ParameterInGbS);

  std::vector<platform::Text> FDateien;    // file tokens, in the order met
  std::vector<platform::Text> FParameter;  // option tokens, in the order met
};
