// The options of a command line, read once for the whole run.
//
// The first option that is not one of the program's own (the table's
// OptionRole::kOwn) decides alone: help, the version, the "Senden an"
// entries, or a refusal of an option that does not exist. So where the first
// option is help or unknown, nothing else is looked at; where it is one of
// the program's own, the options are read together: every option is read,
// and the program's own ones combine, but for those that the table says
// refuse each other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "exchange/exchange_plan.h"
#include "params/param_list.h"
#include "platform/platform.h"
#include "report/braille_page_list.h"
#include "request/book_choices.h"
#include "request/option_table.h"

namespace run {

// What the program's own options choose for the request.
struct ChosenOptions {
  bool report = false;
  // The report takes several books, each on its own: as a run from the
  // desktop ("Buch prüfen") is given them (request/desktop_start.h).
  bool report_each = false;
  bool beside = false;  // each file name an input, its output beside it
  // How the pages are exchanged: every sheet where none is chosen.
  braille::ExchangeChoices choices;
  // What the report and the exchange alike read and judge the book by; its
  // tables the argument check reads by the names below.
  BookChoices book;
  // The tables the characters go between, by name (the last, where several
  // are given).
  std::optional<TableNames> tables;
  // The sheets by the Braille page numbers they carry (all lists given).
  std::optional<braille::BraillePageList> braille_pages;
  // Every file name an input, all into this output (the last, where several
  // are given).
  std::optional<platform::Text> output;
  std::uint16_t copies = 1;
};

struct HelpAsked {};
struct VersionAsked {};
struct SendToAsked {};
// How to use the program from the desktop: a run started there without a
// name (request/desktop_start.h).
struct DesktopHelpAsked {};
struct UnknownOption {
  platform::Text option;  // as the parameter list filed it
  platform::Text typed;   // as typed
};
// An option that takes a value, its name typed alone where the platform
// joins the value to it ("/B" "2" for "/B:2").
struct NameAlone {
  std::optional<platform::Text> next_file;  // the file name after it ("2"), where one came
};
// A value that is none, as written after its option's name.
struct InvalidValue {
  Option option;
  platform::Text value;
  std::optional<NameAlone> name_alone;
};
// Two options that do not go together, in the order they stand.
struct OptionsClash {
  Option first;
  Option second;
};

// What the options ask the argument check for.
using OptionReading = std::variant<ChosenOptions, HelpAsked, SendToAsked, DesktopHelpAsked,
                                   UnknownOption, InvalidValue, OptionsClash>;

// What the options ask for: the version alone, answered before the banner,
// or what the argument check decides from.
using AskedFor = std::variant<OptionReading, VersionAsked>;

struct RunOptions {
  // A quiet run: the options are read together and one of them asks for it,
  // whatever else they hold (a refusal too).
  bool quiet = false;
  AskedFor asked;
};

// Reads the option tokens as the parameter list delivers them; `typed`, one
// for each where given, says how each was typed and what came after it.
// Without it, each token counts as typed as it was filed, with no file name
// after it.
RunOptions ReadOptions(std::span<const platform::Text> options,
                       std::span<const params::TypedOption> typed = {});

}  // namespace run
