#include "request/chosen_options.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "request/option_texts.h"
#include "request/sheet_list.h"

namespace run {
namespace {

bool IsOneOf(std::u16string_view option, const std::vector<std::u16string_view>& requests) {
  return std::find(requests.begin(), requests.end(), option) != requests.end();
}

// The value of an option that is one of `requests`, as written after the
// option; nothing where the option is another.
std::optional<std::u16string_view> ValueOf(std::u16string_view option,
                                           const std::vector<params::ValueOption>& requests) {
  for (const params::ValueOption& request : requests) {
    if (option == request.option) return std::u16string_view();
    if (!option.starts_with(request.option)) continue;
    const std::u16string_view rest = option.substr(request.option.size());
    if (rest.starts_with(request.joiner)) return rest.substr(request.joiner.size());
  }
  return std::nullopt;
}

bool IsOwn(std::u16string_view option, const OptionTexts& texts) {
  return IsOneOf(option, texts.report_requests) || IsOneOf(option, texts.blank_partner_requests) ||
         IsOneOf(option, texts.quiet_requests) || IsOneOf(option, texts.beside_requests) ||
         ValueOf(option, texts.sheet_requests).has_value() ||
         ValueOf(option, texts.format_requests).has_value();
}

}  // namespace

OptionReading ReadOptions(std::span<const platform::Text> options) {
  const OptionTexts& texts = OptionTextsInUse();
  for (const platform::Text& option : options) {
    if (IsOwn(option, texts)) continue;
    if (IsOneOf(option, texts.help_requests)) return HelpAsked{};
    if (!texts.version_request.empty() && option == texts.version_request) return VersionAsked{};
    if (!texts.send_to_request.empty() && option == texts.send_to_request) return SendToAsked{};
    return UnknownOption{option};
  }

  ChosenOptions chosen;
  std::vector<braille::SheetRange> sheets;
  // The first option met of those the report does not go with.
  std::u16string_view exchange_option;
  for (const platform::Text& option : options) {
    std::u16string_view typed;
    if (IsOneOf(option, texts.report_requests)) {
      chosen.report = true;
      if (!exchange_option.empty()) return OptionsClash{exchange_option, texts.report_option};
      continue;
    }
    if (IsOneOf(option, texts.quiet_requests)) {
      chosen.quiet = true;
      continue;
    }
    if (const auto format = ValueOf(option, texts.format_requests)) {
      chosen.format = braille::ParseTargetFormat(*format);
      if (!chosen.format) return InvalidFormat{platform::Text(*format)};
      continue;
    }
    if (IsOneOf(option, texts.blank_partner_requests)) {
      chosen.blank_partner = true;
      typed = texts.blank_partner_option;
    } else if (IsOneOf(option, texts.beside_requests)) {
      chosen.beside = true;
      typed = texts.beside_option;
    } else {
      const std::u16string_view list = *ValueOf(option, texts.sheet_requests);
      const auto ranges = ParseSheetList(list);
      if (!ranges) return InvalidSheetList{platform::Text(list)};
      sheets.insert(sheets.end(), ranges->begin(), ranges->end());
      typed = texts.sheet_option;
    }
    if (chosen.report) return OptionsClash{texts.report_option, typed};
    if (exchange_option.empty()) exchange_option = typed;
  }
  if (!sheets.empty()) chosen.sheets = braille::SheetSelection(std::move(sheets));
  return chosen;
}

bool QuietAsked(std::span<const platform::Text> options) {
  const OptionTexts& texts = OptionTextsInUse();
  if (options.empty() || !IsOwn(options.front(), texts)) return false;
  return std::any_of(options.begin(), options.end(), [&](const platform::Text& option) {
    return IsOneOf(option, texts.quiet_requests);
  });
}

}  // namespace run
