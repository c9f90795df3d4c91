// The options of a command line, read together.
//
// The first option that is not one of the program's own (report, blank
// partner, sheets, target format, quiet, outputs beside their inputs) decides alone: help,
// the version, the "Senden an" entries, or a refusal of an option that does
// not exist. So where the first option is help or
// unknown, nothing else is looked at; where it is one of the program's own,
// every option is read, and the program's own ones combine, but for the
// report, which goes with a quiet run and a target format only.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "exchange/sheet_selection.h"
#include "platform/platform.h"
#include "report/target_format.h"

namespace run {

struct ChosenOptions {
  bool report = false;
  bool blank_partner = false;
  bool quiet = false;
  bool beside = false;             // each file name an input, its output beside it
  braille::SheetSelection sheets;  // every sheet where none is chosen
  // The format the book must fit, where one is given (the last, where
  // several are).
  std::optional<braille::TargetFormat> format;
};

struct HelpAsked {};
struct VersionAsked {};
struct SendToAsked {};
struct UnknownOption {
  platform::Text option;
};
struct InvalidSheetList {
  platform::Text list;  // as written
};
struct InvalidFormat {
  platform::Text format;  // as written
};
// Two options that do not go together, as the user types them, in the
// order they stand.
struct OptionsClash {
  std::u16string_view first;
  std::u16string_view second;
};

using OptionReading = std::variant<ChosenOptions, HelpAsked, VersionAsked, SendToAsked,
                                   UnknownOption, InvalidSheetList, InvalidFormat, OptionsClash>;

// Reads the option tokens as the parameter list delivers them.
OptionReading ReadOptions(std::span<const platform::Text> options);

// Whether a quiet run is asked for: the options are read together and one
// of them asks for it, whatever else they hold.
bool QuietAsked(std::span<const platform::Text> options);

}  // namespace run
