// The report's verdict, its first line after the load: whether the book can
// go to the embosser, and where not, what stops its exchange.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/platform.h"
#include "report/target_format.h"

namespace run {

// The book can be embossed as it stands; `hints` hints came with it (none:
// it is ready).
struct Embossable {
  std::uint64_t hints = 0;
};

// Its Braille page numbers prove it exchanged already.
struct ExchangedAlready {};

// A character of the book does not fit the target table `table`.
struct TableMisfit {
  platform::Text table;
};

// A page or a line of the book does not fit `format`.
struct FormatMisfit {
  braille::TargetFormat format;
};

using ReportVerdict = std::variant<Embossable, ExchangedAlready, TableMisfit, FormatMisfit>;

// Whether the exchange would refuse the book, as the verdict says; a report
// that says so beeps before its verdict, as every refusal does.
bool StopsExchange(const ReportVerdict& verdict);

// "Ergebnis: bereit zum Prägen.", "Ergebnis: prägbar, mit 2 Hinweisen.",
// "Ergebnis: Nicht prägen – schon getauscht.", "Ergebnis: Nicht prägen –
// passt nicht zur Tabelle en-us-brf.", "Ergebnis: Nicht prägen – passt nicht
// ins Format 25x40.".
platform::Text VerdictLine(const ReportVerdict& verdict);

}  // namespace run
