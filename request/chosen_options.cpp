#include "request/chosen_options.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace run {
namespace {

// Each option token as the table reads it, in the order they stand: what it
// names, or nothing for a token that names no option.
using ReadTokens = std::vector<std::optional<NamedOption>>;

ReadTokens ReadEach(std::span<const platform::Text> tokens) {
  ReadTokens read;
  read.reserve(tokens.size());
  for (const platform::Text& token : tokens) read.push_back(Recognise(token));
  return read;
}

bool IsOwn(const std::optional<NamedOption>& named) {
  return named && named->entry->role == OptionRole::kOwn;
}

bool AsksFor(const std::optional<NamedOption>& named, Option option) {
  return named && named->entry->option == option;
}

// Whether the options are read together: the first is one of the program's
// own.
bool ReadTogether(const ReadTokens& read) { return !read.empty() && IsOwn(read.front()); }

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
std::optional<AskedFor> DecidedAlone(std::span<const platform::Text> tokens,
                                     std::span<const params::TypedOption> typed,
                                     const ReadTokens& read) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsOwn(read[i])) continue;
    if (!read[i]) {
      return OptionReading{UnknownOption{tokens[i], typed.empty() ? tokens[i] : typed[i].typed}};
    }
    return AskedAlone(read[i]->entry->option);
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
OptionReading Combined(const ReadTokens& read, std::span<const params::TypedOption> typed) {
  ChosenOptions chosen;
  std::vector<Option> met;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const NamedOption& named = *read[i];
    const Option option = named.entry->option;
    if (named.entry->effect && !named.entry->effect(named.value, chosen)) {
      InvalidValue invalid{option, platform::Text(named.value), std::nullopt};
      if (named.name_alone) {
        invalid.name_alone = NameAlone{typed.empty() ? std::nullopt : typed[i].next_file};
      }
      return invalid;
    }
    if (const auto earlier = FirstClashing(met, option)) return OptionsClash{*earlier, option};
    met.push_back(option);
  }
  return chosen;
}

}  // namespace

RunOptions ReadOptions(std::span<const platform::Text> options,
                       std::span<const params::TypedOption> typed) {
  const ReadTokens read = ReadEach(options);
  RunOptions run_options;
  run_options.quiet = ReadTogether(read) &&
                      std::any_of(read.begin(), read.end(),
                                  [](const auto& named) { return AsksFor(named, Option::kQuiet); });
  const auto alone = DecidedAlone(options, typed, read);
  run_options.asked = alone ? *alone : Combined(read, typed);
  return run_options;
}

}  // namespace run
