#include "request/chosen_options.h"

#include <algorithm>
#include <vector>

namespace run {
namespace {

bool IsOwn(const std::optional<NamedOption>& named) {
  return named && named->entry->role == OptionRole::kOwn;
}

bool AsksFor(std::u16string_view token, Option option) {
  const auto named = Recognise(token);
  return named && named->entry->option == option;
}

// Whether the options are read together: the first is one of the program's
// own.
bool ReadTogether(std::span<const platform::Text> tokens) {
  return !tokens.empty() && IsOwn(Recognise(tokens.front()));
}

// What an option that decides alone asks for.
AskedFor AskedAlone(Option option) {
  switch (option) {
    case Option::kVersion:
      return VersionAsked{};
    case Option::kSendTo:
      return SendToAsked{};
    case Option::kHelp:
    default:  // no other option decides alone
      return HelpAsked{};
  }
}

// The first option that is not one of the program's own decides alone;
// nothing where every option is one of them.
std::optional<AskedFor> DecidedAlone(std::span<const platform::Text> tokens) {
  for (const platform::Text& token : tokens) {
    const auto named = Recognise(token);
    if (IsOwn(named)) continue;
    if (!named) return OptionReading{UnknownOption{token}};
    return AskedAlone(named->entry->option);
  }
  return std::nullopt;
}

// The first option met before that refuses to go with `option`; nothing
// where none does.
std::optional<Option> FirstClashing(const std::vector<Option>& met, Option option) {
  const auto clashing =
      std::find_if(met.begin(), met.end(), [&](Option earlier) { return Clash(earlier, option); });
  if (clashing == met.end()) return std::nullopt;
  return *clashing;
}

// The program's own options, each one's effect in the order they stand; the
// first value that is none, or the first option that refuses one met
// before, is refused.
OptionReading Combined(std::span<const platform::Text> tokens) {
  ChosenOptions chosen;
  std::vector<Option> met;
  for (const platform::Text& token : tokens) {
    const NamedOption named = *Recognise(token);
    const Option option = named.entry->option;
    if (named.entry->effect && !named.entry->effect(named.value, chosen)) {
      return InvalidValue{option, platform::Text(named.value)};
    }
    if (const auto earlier = FirstClashing(met, option)) return OptionsClash{*earlier, option};
    met.push_back(option);
  }
  return chosen;
}

}  // namespace

RunOptions ReadOptions(std::span<const platform::Text> options) {
  RunOptions read;
  read.quiet = ReadTogether(options) &&
               std::any_of(options.begin(), options.end(), [](const platform::Text& token) {
                 return AsksFor(token, Option::kQuiet);
               });
  const auto alone = DecidedAlone(options);
  read.asked = alone ? *alone : Combined(options);
  return read;
}

}  // namespace run
