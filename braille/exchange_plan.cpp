/*
 * Chooses the save's output encoding, ANSI where the code page is not UTF-8 and holds every
 * character, else UTF-8, and the page form.
 */
#include "braille/exchange_plan.h"

#include "platform/platform.h"

ExchangePlan PlanExchange(const BookLayout& layout, std::uint32_t ansi_code_page) {
  ExchangePlan plan;
  const bool ansi = ansi_code_page != platform::kUtf8CodePage && layout.fits_ansi_code_page;
  plan.output = ansi ? TextEncoding::kAnsi : TextEncoding::kUtf8;
  if (layout.bytes_are_text && ansi) {
    plan.form = layout.crlf_only ? PageForm::kCopied : PageForm::kLineEndsMended;
  }
  return plan;
}
