// The Braille page numbers beside the report's count, in MB/s of the input:
// a book of pages of 25 lines of 40 cells, numbered at the bottom, handed
// over line by line as the count hands over its runs, and judged page by
// page.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/cp1252.h"
#include "report/braille_page_number.h"
#include "report/exchanged_book_check.h"
#include "report/page_number_analysis.h"
#include "testing/braille_book_for_bench.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

// The number in digit letters: 26 as "bf".
std::string DigitLetters(std::uint32_t number) {
  std::string letters;
  for (; number > 0; number /= 10) letters.insert(letters.begin(), "jabcdefghi"[number % 10]);
  return letters;
}

std::string NumberedBook() {
  std::string book;
  const std::string line = std::string("l,is brail/ und s%ne :rift w>de am #d'j");
  for (std::uint32_t page = 1; book.size() < test_support::kBookSize; ++page) {
    for (int row = 1; row < 25; ++row) book += line + "\r\n";
    book += std::string(30, ' ') + "#" + DigitLetters(page) + "\r\n\f";
  }
  return book;
}

// A line of the book, and whether a form feed ends it.
struct Line {
  std::string_view units;
  bool ends_page = false;
};

void PageNumbers(benchmark::State& state) {
  const std::string book = NumberedBook();
  // The count finds the line ends; here they are found once, beforehand.
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t at = book.find_first_of("\r\f"); at != std::string::npos;
       at = book.find_first_of("\r\f", start)) {
    lines.push_back({std::string_view(book).substr(start, at - start), book[at] == '\f'});
    start = at + (book[at] == '\r' ? 2 : 1);
  }
  for (auto _ : state) {
    PageNumberReader reader;
    PageNumberAnalysis analysis;
    for (const Line& line : lines) {
      reader.Add(line.units);
      if (line.ends_page) {
        analysis.Add(reader.EndPage());
      } else {
        reader.EndLine();
      }
    }
    benchmark::DoNotOptimize(analysis.Finish());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.size()));
}
BENCHMARK(PageNumbers)->Unit(benchmark::kMillisecond);

// The load's pass over the book, and the same with the exchange's guard
// against a book exchanged already watching: the difference is the guard's
// cost.
void LoadAlone(benchmark::State& state) {
  const std::string book = NumberedBook();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        test_support::ScanBytes(book, {.ansi_code_page = {codec::kCodePage1252, true}}));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.size()));
}
BENCHMARK(LoadAlone)->Unit(benchmark::kMillisecond);

void LoadWithExchangedBookCheck(benchmark::State& state) {
  const std::string book = NumberedBook();
  for (auto _ : state) {
    ExchangedBookCheck check;
    const auto layout = test_support::ScanBytes(
        book, {.ansi_code_page = {codec::kCodePage1252, true}, .watcher = &check});
    benchmark::DoNotOptimize(check.AlreadyExchanged(*layout));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.size()));
}
BENCHMARK(LoadWithExchangedBookCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace braille
