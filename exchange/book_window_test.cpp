#include "exchange/book_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "errors/exception.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

// A book that has become shorter than the load found it: reads beyond
// `length` bring nothing.
class ShortenedSource : public BookSource {
 public:
  ShortenedSource(std::string bytes, std::size_t length)
      : bytes_(std::move(bytes)), length_(length) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override {
    if (offset >= length_) return 0;
    const std::size_t size = std::min(buffer.size(), length_ - static_cast<std::size_t>(offset));
    std::memcpy(buffer.data(), bytes_.data() + offset, size);
    return size;
  }

 private:
  std::string bytes_;
  std::size_t length_;
};

// The search for a page's form feed fails at once where the window cannot
// move on, in every window size, rather than look again and again.
TEST(BookWindowTest, FindPageFailsWhereTheBookEndsEarly) {
  const std::string book = "page one without its end\fB";
  const BookLayout layout = *test_support::ScanBytes(book, {.ansi_code_page = {1252, true}});
  for (const std::size_t window_size : {std::size_t{1}, std::size_t{4}, std::size_t{64}}) {
    SCOPED_TRACE(window_size);
    ShortenedSource source(book, 10);
    test_support::StringSink sink;
    OutputGatherer output(sink, 16);
    BookWindow window(source, layout, window_size, output);
    try {
      window.FindPage(layout.text_begin);
      ADD_FAILURE() << "no failure";
    } catch (const errors::InOutError& failure) {
      EXPECT_EQ(failure.reason(), errors::FailureReason::kBookChanged);
    }
  }
}

// A page larger than the window is read again window by window, each move
// taking the next bytes: a move that finds the book shorter fails at once,
// or the save would move to the same place again and again. A copy that
// finds it shorter fails too.
TEST(BookWindowTest, MovesAndCopiesFailWhereTheBookEndsEarly) {
  const std::string book = std::string(40, 'a') + "\fB";
  const BookLayout layout = *test_support::ScanBytes(book, {.ansi_code_page = {1252, true}});
  const struct {
    const char* call;
    void (*make)(BookWindow&);
  } calls[] = {
      {"MoveTo", [](BookWindow& window) { window.MoveTo(16); }},
      {"CopyOf", [](BookWindow& window) { window.CopyOf(16, 32); }},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.call);
    ShortenedSource source(book, 20);
    test_support::StringSink sink;
    OutputGatherer output(sink, 16);
    BookWindow window(source, layout, 8, output);
    try {
      call.make(window);
      ADD_FAILURE() << "no failure";
    } catch (const errors::InOutError& failure) {
      EXPECT_EQ(failure.reason(), errors::FailureReason::kBookChanged);
    }
  }
}

}  // namespace
}  // namespace braille
