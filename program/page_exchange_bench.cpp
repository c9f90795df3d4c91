// The exchange: pages taken off the loaded list and set, in exchanged pairs,
// as the text of the list that is saved.
#include <benchmark/benchmark.h>

#include <string>

#include "program/braille_book_for_bench.h"
#include "program/page_exchange.h"

namespace {

void Exchange(benchmark::State& state) {
  const std::string file = bench::BrailleBook1252();
  for (auto _ : state) {
    state.PauseTiming();
    LineList InList;
    LineList OutList;
    InList.LoadFromBytes(file);
    state.ResumeTiming();
    ExchangePages(InList, OutList);
    benchmark::DoNotOptimize(OutList.Pieces().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(Exchange)->Unit(benchmark::kMillisecond);

}  // namespace
