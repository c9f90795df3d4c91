#include "exchange/exchange_plan.h"

#include <algorithm>

#include "platform/platform.h"

namespace braille {

ExchangePlan PlanExchange(const BookLayout& layout, const ExchangeChoices& choices,
                          const std::optional<PlannedConversion>& conversion,
                          const BookInOutput& place) {
  ExchangePlan plan;
  plan.blank_partner = choices.blank_partner || place.followed;
  plan.sheets = choices.sheets;
  plan.place = place;
  // Another book's characters may need UTF-8 with its mark for all.
  const bool utf8_for_all = place.encoding == TextEncoding::kUtf8;
  if (conversion) {
    // The converted text goes out in the ANSI code page where it holds every
    // converted character, else as UTF-8 with its mark.
    plan.cells = conversion->cells;
    const bool ansi = !utf8_for_all && layout.ansi_code_page != platform::kUtf8CodePage &&
                      conversion->fits_ansi_code_page;
    plan.output = ansi ? TextEncoding::kAnsi : TextEncoding::kUtf8;
    const bool byte_for_byte =
        ansi && layout.form == BookForm::kBytesAreText && plan.cells->Bytes().has_value();
    plan.form = byte_for_byte ? PageForm::kBytesConverted : PageForm::kDecodedAndEncoded;
    return plan;
  }
  if (IsUnicodeBrailleWithoutMark(layout)) {
    // Written again as it was read: UTF-8, with no mark unless the output
    // has one for another book.
    plan.output = utf8_for_all ? TextEncoding::kUtf8 : TextEncoding::kUtf8WithoutMark;
    plan.form = layout.crlf_only ? PageForm::kCopied : PageForm::kLineEndsMended;
    return plan;
  }
  const bool ansi = !utf8_for_all && layout.ansi_code_page != platform::kUtf8CodePage &&
                    layout.fits_ansi_code_page;
  plan.output = ansi ? TextEncoding::kAnsi : TextEncoding::kUtf8;
  // UTF-8 is written as UTF-8 with the bytes it was read in: strict
  // decoding takes only the one form each character has.
  const bool bytes_are_output = (layout.form == BookForm::kBytesAreText && ansi) ||
                                (layout.form == BookForm::kAsciiBytes && !ansi);
  if (bytes_are_output) {
    plan.form = layout.crlf_only ? PageForm::kCopied : PageForm::kLineEndsMended;
  } else if (layout.form == BookForm::kAsciiBytes) {
    plan.form = PageForm::kBeyondAsciiEncoded;
  }
  return plan;
}

TextEncoding JointEncoding(std::span<const TextEncoding> alone) {
  const auto all = [&](TextEncoding encoding) {
    return std::all_of(alone.begin(), alone.end(),
                       [&](TextEncoding each) { return each == encoding; });
  };
  if (all(TextEncoding::kAnsi)) return TextEncoding::kAnsi;
  if (all(TextEncoding::kUtf8WithoutMark)) return TextEncoding::kUtf8WithoutMark;
  return TextEncoding::kUtf8;
}

}  // namespace braille
