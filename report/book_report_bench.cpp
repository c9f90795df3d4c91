// The report's count beside the load's scan, in MB/s of the input: the scan
// alone is in exchange_bench.cpp; here both, as the report runs them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "report/book_report.h"
#include "testing/braille_book_for_bench.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

void Report(benchmark::State& state, TextEncoding encoding) {
  const std::string file = test_support::BrailleBook(encoding);
  const CodePage code_page = SystemCodePage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(test_support::ReportOnBytes(file, code_page));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK_CAPTURE(Report, cp1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, utf16, TextEncoding::kUtf16LittleEndian)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace braille
