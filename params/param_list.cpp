#include "params/param_list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "params/param_string.h"
#include "params/trim.h"

namespace params {
namespace {

// The upper-case form of one code unit, or the code unit itself when it has
// no upper-case form of one code unit.
char16_t UpperCaseOf(char16_t c) {
  const platform::Text upper = platform::UpperCase(platform::TextView(&c, 1));
  return upper.size() == 1 ? upper.front() : c;
}

// Whether the option token names the option, the letter case of its second
// character aside, as the list compares them once filed.
bool Names(platform::TextView token, platform::TextView option) {
  return AsFiled(token) == AsFiled(option);
}

bool IsLetterOption(platform::TextView piece, std::span<const platform::TextView> letter_options) {
  return std::any_of(letter_options.begin(), letter_options.end(),
                     [&](platform::TextView option) { return Names(piece, option); });
}

bool IsValueLetter(platform::TextView piece, std::span<const ValueOption> value_options) {
  return std::any_of(value_options.begin(), value_options.end(), [&](const ValueOption& option) {
    return option.option.size() == 2 && Names(piece, option.option);
  });
}

// The single-letter options that a POSIX option token bundles, each as
// typed with the prefix before its letter ("-qlb3": "-q" "-l" "-b3"); nothing
// where the token is no bundle: a prefix and one letter, a long name ("--"),
// or a letter that is no option of one letter.
std::optional<std::vector<platform::Text>> Unbundled(
    platform::TextView token, std::span<const ValueOption> value_options,
    std::span<const platform::TextView> letter_options) {
  if (token.size() < 3 || token[1] == token[0]) return std::nullopt;
  std::vector<platform::Text> pieces;
  for (std::size_t i = 1; i < token.size(); ++i) {
    platform::Text piece{token[0], token[i]};
    if (IsValueLetter(piece, value_options)) {
      // The rest of the token is its value.
      pieces.push_back(piece.append(token.substr(i + 1)));
      return pieces;
    }
    if (!IsLetterOption(piece, letter_options)) return std::nullopt;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

platform::Text AsFiled(platform::TextView option) {
  platform::Text filed(option);
  if (filed.size() >= 2) filed[1] = UpperCaseOf(filed[1]);
  return filed;
}

ParamList::ParamList(platform::ArgumentConvention convention,
                     std::span<const platform::Text> raw_arguments, const PrefixSet& prefixes,
                     std::span<const ValueOption> value_options,
                     std::span<const platform::TextView> letter_options) {
  if (convention == platform::ArgumentConvention::kWindows) {
    for (const platform::Text& raw_argument : raw_arguments) {
      ParseWindowsArgument(raw_argument, prefixes);
    }
    return;
  }
  bool options_recognised = true;
  for (std::size_t i = 0; i < raw_arguments.size(); ++i) {
    const platform::TextView token = Trim(raw_arguments[i]);
    if (options_recognised && token == kEndOfOptions) {
      options_recognised = false;
      continue;
    }
    // A prefix character alone is a file name: standard input or output.
    const bool option =
        options_recognised && token.size() > 1 && InPrefixSet(prefixes, token.front());
    if (!option) {
      AddToken(token, false);
      continue;
    }
    AddPosixOption(token, value_options, letter_options);
    if (i + 1 == raw_arguments.size()) continue;
    for (const ValueOption& value_option : value_options) {
      if (options_.back() != AsFiled(value_option.option)) continue;
      const platform::TextView value = Trim(raw_arguments[++i]);
      options_.back().append(value_option.joiner).append(value);
      typed_options_.back().typed.append(value_option.joiner).append(value);
      break;
    }
  }
}

ParamList ParamList::OfProcessArguments(platform::ArgumentConvention convention,
                                        std::span<const platform::Text> process_arguments,
                                        const PrefixSet& prefixes,
                                        std::span<const ValueOption> value_options,
                                        std::span<const platform::TextView> letter_options) {
  if (convention == platform::ArgumentConvention::kWindows) {
    return ParamList(convention, SplitParamString(process_arguments), prefixes);
  }
  return ParamList(convention, process_arguments, prefixes, value_options, letter_options);
}

void ParamList::AddPosixOption(platform::TextView token, std::span<const ValueOption> value_options,
                               std::span<const platform::TextView> letter_options) {
  const auto pieces = Unbundled(token, value_options, letter_options);
  if (!pieces) {
    AddToken(token, true);
    return;
  }
  for (const platform::Text& piece : *pieces) AddToken(piece, true);
}

// The option mark holds only within one raw argument: the text before its
// first prefix character is a file token, every later token an option token.
void ParamList::ParseWindowsArgument(platform::TextView raw_argument, const PrefixSet& prefixes) {
  bool option = false;
  std::size_t token_start = 0;
  for (std::size_t i = 0; i < raw_argument.size(); ++i) {
    if (!InPrefixSet(prefixes, raw_argument[i])) continue;
    AddToken(raw_argument.substr(token_start, i - token_start), option);
    option = true;
    token_start = i;
  }
  AddToken(raw_argument.substr(token_start), option);
}

void ParamList::AddToken(platform::TextView token, bool option) {
  token = Trim(token);
  if (token.empty()) return;
  if (option) {
    options_.push_back(AsFiled(token));
    typed_options_.push_back({platform::Text(token), std::nullopt});
  } else {
    files_.emplace_back(token);
    if (option_filed_last_) typed_options_.back().next_file = files_.back();
  }
  option_filed_last_ = option;
}

}  // namespace params
