// What the arguments ask the run to do, each kind of work with the files and
// choices it needs and nothing else.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "exchange/exchange_plan.h"
#include "platform/platform.h"
#include "report/target_format.h"
#include "request/file_names.h"

namespace run {

// The pages of the input into the output file.
struct ExchangeRequest {
  FileNames names;
  braille::ExchangeChoices choices;
  // The format the book must fit: the exchange writes no book that does not.
  std::optional<braille::TargetFormat> format;
};

// The report of one input; no file is written.
struct ReportRequest {
  platform::Text input;
  // The format the report tells the book's fit to.
  std::optional<braille::TargetFormat> format;
};

// The report of each input, one after the other, as ReportRequest does one:
// a run from the desktop ("Buch prüfen") given several books.
struct ReportsRequest {
  std::vector<platform::Text> inputs;
  std::optional<braille::TargetFormat> format;
};

// Each input into an output beside it, as ExchangeRequest does one.
struct BesideRequest {
  std::vector<platform::Text> inputs;
  braille::ExchangeChoices choices;
  std::optional<braille::TargetFormat> format;
};

// The "Senden an" entries; no file at all.
struct SendToRequest {};

using Request =
    std::variant<ExchangeRequest, ReportRequest, ReportsRequest, BesideRequest, SendToRequest>;

}  // namespace run
