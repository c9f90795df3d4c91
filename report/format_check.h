// The count against a target format alone, for the exchange's guard: the
// report's count of lines and pages in the load's pass, without the Braille
// page numbers, which only the report shows.
#pragma once

#include <string_view>

#include "book/book_form.h"
#include "book/book_layout.h"
#include "book/book_scans.h"
#include "platform/platform.h"
#include "report/book_report.h"
#include "report/target_format.h"

namespace braille {

class FormatCheck : public TextWatcher {
 public:
  explicit FormatCheck(TargetFormat format) : count_(format, BraillePageNumbers::kSkipped) {}

  void Start(BookForm form) override { count_.Start(form); }
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override {
    count_.AddBytes(bytes, found);
  }
  void AddText(platform::TextView text, const PageAndLineEnds& found) override {
    count_.AddText(text, found);
  }

  // What does not fit the format in the book whose layout the load learnt
  // while the check watched, as the exchange writes it: whether it writes
  // the last sheet, `last_sheet` says.
  FormatFindings Finish(const BookLayout& layout, LastSheet last_sheet) {
    return *count_.Finish(layout, last_sheet).format;
  }

 private:
  BookReportScanner count_;
};

}  // namespace braille
