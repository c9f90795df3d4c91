// The two passes of the exchange in memory, in MB/s of the input: the load's
// scan of a book, and the whole exchange (scan and save) in each encoding.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "book/book_layout.h"
#include "testing/braille_book_for_bench.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

void Scan(benchmark::State& state, TextEncoding encoding) {
  const std::string file = test_support::BrailleBook(encoding);
  const CodePage code_page = SystemCodePage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(test_support::ScanBytesForSave(file, {.ansi_code_page = code_page}));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK_CAPTURE(Scan, cp1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scan, utf16, TextEncoding::kUtf16LittleEndian)->Unit(benchmark::kMillisecond);

void Exchange(benchmark::State& state, TextEncoding encoding) {
  const std::string file = test_support::BrailleBook(encoding);
  for (auto _ : state) benchmark::DoNotOptimize(test_support::ExchangeBytes(file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK_CAPTURE(Exchange, cp1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Exchange, utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Exchange, utf16, TextEncoding::kUtf16LittleEndian)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace braille
