#include "exchange/exchanged_book_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "book/book_layout.h"
#include "errors/exception.h"
#include "exchange/exchange_plan.h"
#include "platform/platform.h"
#include "testing/exchange_bytes.h"
#include "testing/printers.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

// The save of a book read again after the load has learnt `loaded`.
std::string SaveAfterChange(const std::string& loaded, const std::string& read_again,
                            std::size_t window = kBookWindowSize) {
  const FingerprintedLayout book =
      *test_support::ScanBytesForSave(loaded, {.ansi_code_page = SystemCodePage()});
  test_support::MemorySource source(read_again);
  test_support::StringSink sink;
  WriteExchangedBook(source, book, PlanExchange(book.layout, {}), sink, window);
  return sink.bytes;
}

// Why that save fails; nothing when it does not.
std::optional<errors::FailureReason> SaveFailure(const std::string& loaded,
                                                 const std::string& read_again,
                                                 std::size_t window = kBookWindowSize) {
  try {
    SaveAfterChange(loaded, read_again, window);
  } catch (const errors::InOutError& failure) {
    return failure.reason();
  }
  return std::nullopt;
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
      EXPECT_EQ(SaveFailure(loaded, read_again, window), errors::FailureReason::kBookChanged);
    }
  }
  // Text that no longer decodes, or no longer fits the code page.
  EXPECT_EQ(SaveFailure("\xEF\xBB\xBFok\fA", "\xEF\xBB\xBFo\xC3\fA"),
            errors::FailureReason::kBookChanged);
  EXPECT_EQ(SaveFailure("\xEF\xBB\xBFok\fA", "\xEF\xBB\xBF\xD0\xAF\fA"),
            errors::FailureReason::kBookChanged);
}

// A change that leaves every form feed where it was, which neither the size
// nor the time of the file need show, is found by the pages' hashes and the
// end-of-file mark read again: one byte anywhere in the text or its mark, a
// lone LF in a book of CR LF included.
TEST(ExchangedBookWriterTest, AByteChangedAnywhereInTheTextIsFound) {
  const std::string books[] = {
      "A\r\n\fB\r\n\fC\r\n",
      "\xEF\xBB\xBF\xC3\xA4\r\n\fb\nc\fd",
      Bytes("\xFF\xFE"
            "A\x00\r\x00\n\x00\x0C\x00"
            "B\x00"),
      // The end-of-file mark too, after a page and after the last form feed.
      "A\r\n\fB\r\n\fC\r\n\x1A",
      "A\fB\f\x1A",
      Bytes("\xFF\xFE"
            "A\x00\x0C\x00\x1A\x00"),
      // A rest after the last form feed that is no page and that a change
      // makes one: every page before it is the same.
      "A\fB\f\r\n",
  };
  for (const std::string& loaded : books) {
    const std::size_t text_begin = DetectByteOrderMark(loaded).length;
    for (std::size_t at = text_begin; at < loaded.size(); ++at) {
      for (const char replacement :
           {static_cast<char>(loaded[at] ^ 1), loaded[at] == 'a' ? 'b' : 'a'}) {
        std::string read_again = loaded;
        read_again[at] = replacement;
        SCOPED_TRACE(::testing::PrintToString(read_again));
        for (const std::size_t window : {std::size_t{2}, std::size_t{4}, kBookWindowSize}) {
          EXPECT_EQ(SaveFailure(loaded, read_again, window), errors::FailureReason::kBookChanged)
              << window;
        }
      }
    }
  }
}

}  // namespace
}  // namespace braille
