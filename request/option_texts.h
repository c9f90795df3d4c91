// How the options are written on this platform's command line.
#pragma once

#include <string_view>
#include <vector>

#include "params/param_list.h"
#include "platform/platform.h"

namespace run {

struct OptionTexts {
  // The two help options the help screen names.
  std::u16string_view help_question;
  std::u16string_view help_letter;
  // Every option token that asks for help, as the parameter list delivers it.
  std::vector<std::u16string_view> help_requests;
  // What the help screen adds to "Zeigt diese Hilfe": the long form, if any.
  std::u16string_view help_also;
  // The option token that asks for the version alone; empty where there is
  // none.
  std::u16string_view version_request;
  // The option tokens that ask for the report of one book, for a blank
  // partner before an odd last page and for a quiet run; each option also as
  // the user types it.
  std::vector<std::u16string_view> report_requests;
  std::u16string_view report_option;
  std::vector<std::u16string_view> blank_partner_requests;
  std::u16string_view blank_partner_option;
  std::vector<std::u16string_view> quiet_requests;
  // The option tokens that put each output beside its input, the option as
  // the user types it.
  std::vector<std::u16string_view> beside_requests;
  std::u16string_view beside_option;
  // The option token that lays down the "Senden an" entries and does nothing
  // else; empty where there is none.
  std::u16string_view send_to_request;
  // The options that choose sheets, each with what joins it to its list of
  // sheets in one option token; the option as the user types it.
  std::vector<params::ValueOption> sheet_requests;
  std::u16string_view sheet_option;
  // The options that give a target format, likewise.
  std::vector<params::ValueOption> format_requests;
  // The help screen's lines for the options after the help options.
  std::vector<platform::Text> further_option_lines;
};

// "/?", "/H", "/I", "/L", "/B:LISTE", "/F:ZxS", "/Q", "/N" and "/E" on
// Windows; "-?" and "-h" (and "--help"), "-i" ("--info"), "-l"
// ("--leerseite"), "-b LISTE" ("-bLISTE", "--blaetter=LISTE", "--blaetter
// LISTE"), "-f ZxS" (likewise with "--format"), "-q" ("--leise"), "-n"
// ("--neben"), "--version" and "--" elsewhere.
const OptionTexts& OptionTextsInUse();

// The options that take a value, for the parameter list: those that choose
// sheets and those that give a format.
std::vector<params::ValueOption> ValueOptionsInUse();

}  // namespace run
