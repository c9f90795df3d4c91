// The options of the command line, one entry each: its names on either
// platform, whether it takes a value, its line on the help screen, the
// options it refuses beside it and what it chooses. The reading of the
// options, the help screen and the refusals all follow from the table; an
// option is added as one entry and its effect.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "params/param_list.h"
#include "platform/platform.h"

namespace run {

struct ChosenOptions;

// Every option the program knows, in the order of the table.
enum class Option : std::uint8_t {
  kHelp,
  kReport,
  kBlankPartner,
  kExchangeAgain,
  kSheets,
  kBraillePages,
  kFormat,
  kPageLines,
  kTables,
  kQuiet,
  kBeside,
  kOutput,
  kCopies,
  kStandardStream,
  kVersion,
  kEndOfOptions,
  kSendTo,
};

// A set of options.
class OptionSet {
 public:
  constexpr OptionSet(std::initializer_list<Option> options = {}) {
    for (const Option option : options) bits_ |= Bit(option);
  }
  constexpr bool Holds(Option option) const { return (bits_ & Bit(option)) != 0; }

 private:
  static constexpr std::uint32_t Bit(Option option) {
    return std::uint32_t{1} << static_cast<unsigned>(option);
  }
  std::uint32_t bits_ = 0;
};

// How an option acts on a run.
enum class OptionRole : std::uint8_t {
  // Decides alone what the run does where it is the first option that is
  // not one of the program's own: help, the version, the "Senden an" entries.
  kAlone,
  // One of the program's own: every option is read, and they combine.
  kOwn,
  // Never an option token, only a line of the help screen: the name of a
  // standard stream ("-") and the end of the options ("--"), both read by the
  // parameter list.
  kNoToken,
};

// An option's names on one platform's command line, as the user types them;
// empty where it has none there.
struct OptionNames {
  std::array<std::u16string_view, 2> short_names{};  // "-i", "/I"; help has two: "-?", "-h"
  std::u16string_view long_name{};                   // "--info"; POSIX only
};

// What one of the program's own options chooses, given the value written
// after its name (empty for an option without one): false where the value
// is none.
using OptionEffect = bool (*)(std::u16string_view value, ChosenOptions& chosen);

// The refusal of a value that is none, as typed.
using ValueRefusal = platform::Text (*)(platform::TextView typed);

struct OptionEntry {
  Option option;
  OptionRole role;
  OptionNames posix{};
  OptionNames windows{};
  // The value's name on the help screen ("LISTE"); empty for an option that
  // takes none.
  std::u16string_view value{};
  // What the help screen says of it, without its long name and full stop.
  std::u16string_view help{};
  // The options it does not go with, whichever of the two comes first.
  OptionSet refuses{};
  // What it chooses. None for an option that decides alone, and for the
  // quiet run, which the console keeps (RunOptions::quiet).
  OptionEffect effect = nullptr;
  // For an option that takes a value: the refusal of one that is none.
  ValueRefusal refuse_value = nullptr;
};

// Every option, in the order of the help screen.
std::span<const OptionEntry> OptionTable();

// The entry of an option.
const OptionEntry& EntryOf(Option option);

// An option's names on this platform's command line.
const OptionNames& NamesInUse(const OptionEntry& entry);

// How a value stands after an option's name on this platform's command line:
// in one option token, and on the help screen.
struct ValueJoiners {
  std::u16string_view short_token{};  // "-B2", "/B:2"
  std::u16string_view short_help{};   // "-b LISTE", "/B:LISTE"
  std::u16string_view long_form{};    // "--blaetter=2", "--blaetter=LISTE"
};
const ValueJoiners& ValueJoinersInUse();

// The option as messages name it on this platform: its first short name,
// else its long one ("-i", "/I", "--version").
std::u16string_view OptionName(Option option);

// An option that takes a value as messages name it, with what stands before
// the value on this platform's command line ("-z ", "/Z:").
platform::Text OptionBeforeValue(Option option);

// An option token as the parameter list files it, read by the table: the
// option it names and the value written after the name (empty where there
// is none).
struct NamedOption {
  const OptionEntry* entry;
  std::u16string_view value{};
  // The token is the name alone, without what joins a value to it ("/B").
  bool name_alone = false;
};

// The option that the token names on this platform; nothing where no entry
// of the table has a name that the token is, or that opens it followed by a
// value.
std::optional<NamedOption> Recognise(std::u16string_view token);

// Whether two options refuse to go together (by either one's entry).
bool Clash(Option a, Option b);

// The names of the options that take a value and how the value joins them,
// for the parameter list.
std::vector<params::ValueOption> ValueOptionsInUse();

// The short names of one letter of the options that take no value, which a
// POSIX command line may bundle ("-qi"), for the parameter list.
std::vector<platform::TextView> LetterOptionsInUse();

}  // namespace run
