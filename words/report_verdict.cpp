/*
 * Words a verdict as one German line and tells whether it stops the exchange. Each alternative has
 * its own VerdictText overload, and the visit behind the common prefix selects it by the held
 * type. An alternative for which no overload is viable therefore fails to compile.
 */
#include "words/report_verdict.h"

#include "console/format.h"

namespace run {
namespace {

using console::DecimalText;
using console::Format;
using platform::Text;

Text VerdictText(const Embossable& book) {
  if (book.hints == 0) return u"bereit zum Prägen.";
  return Format(book.hints == 1 ? u"prägbar, mit %s Hinweis." : u"prägbar, mit %s Hinweisen.",
                {DecimalText(book.hints)});
}

Text VerdictText(const ExchangedAlready&) { return u"Nicht prägen – schon getauscht."; }

Text VerdictText(const TableMisfit& misfit) {
  return Format(u"Nicht prägen – passt nicht zur Tabelle %s.", {misfit.table});
}

// The format as the user writes it: "25x40".
Text VerdictText(const FormatMisfit& misfit) {
  return Format(u"Nicht prägen – passt nicht ins Format %sx%s.",
                {DecimalText(misfit.format.lines), DecimalText(misfit.format.characters)});
}

}  // namespace

bool StopsExchange(const ReportVerdict& verdict) {
  // Asks for the one passing type, so an alternative added to the variant counts as stopping until
  // it is named here.
  return !std::holds_alternative<Embossable>(verdict);
}

Text VerdictLine(const ReportVerdict& verdict) {
  return u"Ergebnis: " + std::visit([](const auto& said) { return VerdictText(said); }, verdict);
}

}  // namespace run
