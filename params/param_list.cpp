#include "params/param_list.h"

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

}  // namespace

platform::Text AsFiled(platform::TextView option) {
  platform::Text filed(option);
  if (filed.size() >= 2) filed[1] = UpperCaseOf(filed[1]);
  return filed;
}

ParamList::ParamList(platform::ArgumentConvention convention,
                     std::span<const platform::Text> raw_arguments, const PrefixSet& prefixes,
                     std::span<const ValueOption> value_options) {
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
    AddToken(token, option);
    if (!option || i + 1 == raw_arguments.size()) continue;
    for (const ValueOption& value_option : value_options) {
      if (options_.back() != AsFiled(value_option.option)) continue;
      options_.back().append(value_option.joiner).append(Trim(raw_arguments[++i]));
      break;
    }
  }
}

ParamList ParamList::OfProcessArguments(platform::ArgumentConvention convention,
                                        std::span<const platform::Text> process_arguments,
                                        const PrefixSet& prefixes,
                                        std::span<const ValueOption> value_options) {
  if (convention == platform::ArgumentConvention::kWindows) {
    return ParamList(convention, SplitParamString(process_arguments), prefixes);
  }
  return ParamList(convention, process_arguments, prefixes, value_options);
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
  } else {
    files_.emplace_back(token);
  }
}

}  // namespace params
