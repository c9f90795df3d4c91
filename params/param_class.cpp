/*
 * Sorts arguments into two lists, file tokens and option tokens, which the getters read by index.
 * Construction fills both: ParseParameters applies the rules of the convention to each raw
 * argument and hands the resulting tokens to FlushToken, which trims and stores them. Explicit
 * parameters take precedence over the process arguments.
 */
#include "params/param_class.h"

#include "params/param_string.h"
#include "params/process_arguments.h"
#include "params/trim.h"

namespace {

// Ends the options under the POSIX convention; every later argument is a file.
constexpr platform::TextView kEndOfOptions = u"--";

// Indexes run from 1 to the list size; 0, negative and larger ones give an empty text.
platform::Text Element(const std::vector<platform::Text>& list, std::int32_t index) {
  if (index < 1 || index > static_cast<std::int64_t>(list.size())) return {};
  return list[static_cast<std::size_t>(index - 1)];
}

// The upper-case form of one code unit, or the code unit itself when it has
// no upper-case form of one code unit.
char16_t UpperCaseOf(char16_t c) {
  const platform::Text upper = platform::UpperCase(platform::TextView(&c, 1));
  return upper.size() == 1 ? upper.front() : c;
}

}  // namespace

// ProcessArguments() is called only when Parameters is empty. The temporary vector behind the span
// lives until the delegated constructor returns, so the span must not be kept longer.
TParamClass::TParamClass(const std::vector<platform::Text>& Parameters,
                         const TCharSet& Parameterzeichen, bool ParameterInGbS)
    : TParamClass(platform::kArgumentConvention,
                  Parameters.empty() ? ProcessArguments() : std::vector<platform::Text>{},
                  Parameters, Parameterzeichen, ParameterInGbS) {}

TParamClass::TParamClass(platform::ArgumentConvention convention,
                         std::span<const platform::Text> process_arguments,
                         const std::vector<platform::Text>& Parameters,
                         const TCharSet& Parameterzeichen, bool ParameterInGbS) {
  if (!Parameters.empty()) {
    ParseParameters(convention, Parameters, Parameterzeichen, ParameterInGbS);
  } else if (convention == platform::ArgumentConvention::kWindows) {
    // Explicit Parameters skip this split and are parsed as they stand.
    ParseParameters(convention, SplitParamString(u"", process_arguments), Parameterzeichen,
                    ParameterInGbS);
  } else {
    ParseParameters(convention, process_arguments, Parameterzeichen, ParameterInGbS);
  }
}

platform::Text TParamClass::GetDateien(std::int32_t Index) const {
  return Element(FDateien, Index);
}

platform::Text TParamClass::GetParameter(std::int32_t Index) const {
  return Element(FParameter, Index);
}

void TParamClass::ParseParameters(platform::ArgumentConvention convention,
                                  std::span<const platform::Text> raw_arguments,
                                  const TCharSet& Parameterzeichen, bool ParameterInGbS) {
  FDateien.clear();
  FParameter.clear();
  if (convention == platform::ArgumentConvention::kWindows) {
    for (const platform::Text& raw_argument : raw_arguments) {
      ParseWindowsArgument(raw_argument, Parameterzeichen, ParameterInGbS);
    }
    return;
  }
  bool options_recognised = true;
  for (const platform::Text& raw_argument : raw_arguments) {
    // Trimming comes first, so the end mark is also found with blanks around it. With '-' in the
    // set, "-x", "--", "-y" give option "-x" and file "-y".
    const platform::TextView token = Trim(raw_argument);
    if (options_recognised && token == kEndOfOptions) {
      options_recognised = false;
      continue;
    }
    const bool option =
        options_recognised && !token.empty() && InCharSet(Parameterzeichen, token.front());
    FlushToken(token, option, ParameterInGbS);
  }
}

// The option mark holds only within one raw argument: the text before its
// first prefix character is a file token, every later token an option token.
void TParamClass::ParseWindowsArgument(platform::TextView raw_argument,
                                       const TCharSet& Parameterzeichen, bool ParameterInGbS) {
  bool option = false;
  std::size_t token_start = 0;
  for (std::size_t i = 0; i < raw_argument.size(); ++i) {
    if (!InCharSet(Parameterzeichen, raw_argument[i])) continue;
    // The token keeps its prefix character: with '/' in the set, "a/b/c" gives file "a" and
    // options "/b" and "/c". A prefix at index 0 flushes an empty token, which FlushToken drops.
    FlushToken(raw_argument.substr(token_start, i - token_start), option, ParameterInGbS);
    option = true;
    token_start = i;
  }
  // No prefix character follows the last token, so the loop leaves it to be flushed here.
  FlushToken(raw_argument.substr(token_start), option, ParameterInGbS);
}

void TParamClass::FlushToken(platform::TextView token, bool option, bool ParameterInGbS) {
  token = Trim(token);
  if (token.empty()) return;
  if (!option) {
    FDateien.emplace_back(token);
    return;
  }
  platform::Text& filed = FParameter.emplace_back(token);
  // A lone prefix character has no second code unit to change. "/help" becomes "/Help".
  if (ParameterInGbS && filed.size() >= 2) filed[1] = UpperCaseOf(filed[1]);
}
