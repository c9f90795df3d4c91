// How the options are written on this platform's command line.
#pragma once

#include <string_view>
#include <vector>

struct OptionTexts {
  // The two help options the help screen names.
  std::u16string_view help_question;
  std::u16string_view help_letter;
  // Every option token that asks for help, as the parameter list delivers it.
  std::vector<std::u16string_view> help_requests;
};

// "/?" and "/H" on Windows; "-?" and "-h" (and "--help") elsewhere.
const OptionTexts& OptionTextsInUse();
