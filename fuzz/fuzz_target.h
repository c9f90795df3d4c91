// The entry point that libFuzzer calls with each input. A target defines it
// once:
//
//     FUZZ_TARGET(data, size) { ...; return 0; }
#pragma once

#include <cstddef>
#include <cstdint>

#define FUZZ_TARGET(data, size) \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
