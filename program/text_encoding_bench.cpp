// Saving: the exchanged pages encoded block by block.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "program/braille_book_for_bench.h"
#include "program/page_exchange.h"
#include "program/text_encoding.h"

namespace {

// Loading and exchanging the book happen once, before the timed loop, so the figures cover the
// encoding alone.
void Encode(benchmark::State& state, TextEncoding encoding) {
  LineList InList;
  LineList OutList;
  InList.LoadFromBytes(bench::BrailleBook1252());
  ExchangePages(InList, OutList);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Starting again from zero leaves the size of one pass after the loop, which the rate below
    // multiplies by the iterations.
    bytes = 0;
    EncodeText(encoding, platform::AnsiCodePage(), OutList.Pieces(),
               [&bytes](std::string_view block) {
                 // Keeps the compiler from dropping blocks that nothing reads.
                 benchmark::DoNotOptimize(block.data());
                 bytes += block.size();
               });
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK_CAPTURE(Encode, Ansi1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, Utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
