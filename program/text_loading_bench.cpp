// Loading: the file's bytes, given in the pieces a load reads, decoded and
// with their line ends made CR LF.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "program/braille_book_for_bench.h"
#include "program/text_loading.h"

namespace {

void LoadInPieces(benchmark::State& state, TextEncoding encoding) {
  const std::string file = bench::BrailleBook(encoding);
  for (auto _ : state) {
    TextLoader loader(file.size());
    for (std::size_t at = 0; at < file.size(); at += kLoadPieceSize) {
      loader.Add(std::string_view(file).substr(at, kLoadPieceSize));
    }
    benchmark::DoNotOptimize(loader.Finish());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK_CAPTURE(LoadInPieces, Ansi1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadInPieces, Utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadInPieces, Utf16, TextEncoding::kUtf16LittleEndian)
    ->Unit(benchmark::kMillisecond);

}  // namespace
