// Decoding alone: the file's bytes, in the pieces a load reads, to text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "program/braille_book_for_bench.h"
#include "program/text_decoding.h"
#include "program/text_loading.h"

namespace {

void Decode(benchmark::State& state, TextEncoding encoding) {
  const std::string file = bench::BrailleBook(encoding);
  platform::Text text;
  for (auto _ : state) {
    FileDecoder decoder;
    for (std::size_t at = 0; at < file.size(); at += kLoadPieceSize) {
      text.clear();  // the piece's text, as the loader keeps it
      decoder.Decode(std::string_view(file).substr(at, kLoadPieceSize), text);
    }
    text.clear();
    benchmark::DoNotOptimize(decoder.Finish(text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK_CAPTURE(Decode, Ansi1252, TextEncoding::kAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Utf8, TextEncoding::kUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Utf16, TextEncoding::kUtf16LittleEndian)->Unit(benchmark::kMillisecond);

}  // namespace
