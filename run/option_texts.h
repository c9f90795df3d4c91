// How the options are written on this platform's command line.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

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
  // The help screen's lines for the options after the help options.
  std::vector<platform::Text> further_option_lines;
};

// "/?" and "/H" on Windows; "-?" and "-h" (and "--help"), "--version" and
// "--" elsewhere.
const OptionTexts& OptionTextsInUse();
