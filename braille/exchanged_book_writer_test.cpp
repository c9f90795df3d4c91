#include "braille/exchanged_book_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "braille/book_layout.h"
#include "braille/exchange_plan.h"
#include "console/exception.h"
#include "platform/platform.h"
#include "testing/exchange_bytes.h"

namespace {

// The save of a book read again after the load has learnt `loaded`.
std::string SaveAfterChange(const std::string& loaded, const std::string& read_again,
                            std::size_t window = kBookWindowSize) {
  const BookLayout layout =
      *ScanBook(loaded, platform::AnsiCodePage(), platform::AnsiCodePageKeepsBytes());
  MemorySource source(read_again);
  StringSink sink;
  WriteExchangedBook(source, layout, PlanExchange(layout), sink, window);
  return sink.bytes;
}

// Never a mixed book: the second pass must find the pages the first found.
// (The reads stop where the load ended, and a change of the same shape shows
// in the input's size and time, which the save compares.)
TEST(ExchangedBookWriterTest, ABookThatChangedAfterTheLoadIsNotWritten) {
  const std::string loaded = "A\r\n\fB\r\n\fC";
  EXPECT_EQ(SaveAfterChange(loaded, loaded), "B\r\n\fA\r\n\fC");
  const std::string changed[] = {
      "A\r\n\fB\r\nC",     // a page less
      "A\r\n\fB\r\n",      // shorter
      "A\r\n\f\f\r\n\fC",  // a page more
      "A\r\n\fB\r\n\r\n",  // the last form feed gone
  };
  for (const std::string& read_again : changed) {
    SCOPED_TRACE(::testing::PrintToString(read_again));
    for (const std::size_t window : {std::size_t{2}, kBookWindowSize}) {
      EXPECT_THROW(SaveAfterChange(loaded, read_again, window), InOutError);
    }
  }
  // Text that no longer decodes, or no longer fits the code page.
  EXPECT_THROW(SaveAfterChange("\xEF\xBB\xBFok\fA", "\xEF\xBB\xBFo\xC3\fA"), InOutError);
  EXPECT_THROW(SaveAfterChange("\xEF\xBB\xBFok\fA", "\xEF\xBB\xBF\xD0\xAF\fA"), InOutError);
}

}  // namespace
