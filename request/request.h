// What the arguments ask the run to do, each kind of work with the files and
// choices it needs and nothing else.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/platform.h"
#include "request/book_choices.h"
#include "request/exchange_order.h"
#include "request/file_names.h"

namespace run {

// The pages of the input into the output file.
struct ExchangeRequest {
  FileNames names;
  ExchangeOrder order;
};

// The report of one input; no file is written.
struct ReportRequest {
  platform::Text input;
  // The format the report tells the book's fit to.
  BookChoices book;
};

// The report of each input, one after the other, as ReportRequest does one:
// a run from the desktop ("Buch prüfen") given several books.
struct ReportsRequest {
  std::vector<platform::Text> inputs;
  BookChoices book;
};

// Each input into an output beside it, as ExchangeRequest does one.
struct BesideRequest {
  std::vector<platform::Text> inputs;
  ExchangeOrder order;
};

// Every input, in the order given, into the one output, each book from a
// new sheet: a book delivered as one file per chapter or volume.
struct JoinRequest {
  std::vector<platform::Text> inputs;
  platform::Text output;
  ExchangeOrder order;
};

// The "Senden an" entries; no file at all.
struct SendToRequest {};

using Request = std::variant<ExchangeRequest, ReportRequest, ReportsRequest, BesideRequest,
                             JoinRequest, SendToRequest>;

}  // namespace run
