// Fuzz target: the split of a whole Windows command line into process
// arguments, against a reference written as a small state machine.
//
// The input is the command line in UTF-16, little-endian; an odd last byte
// is left out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "params/command_line.h"

namespace {

using Text = std::u16string;

// Between arguments, inside an argument, inside a quoted stretch.
enum class State { kGap, kArgument, kQuoted };

std::vector<Text> ReferenceSplit(const Text& line) {
  std::vector<Text> all;  // the program's name included
  State state = State::kGap;
  for (std::size_t i = 0; i < line.size() && line[i] != u'\0'; ++i) {
    const char16_t c = line[i];
    switch (state) {
      case State::kGap:
        if (c <= u' ') break;
        if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
          ++i;  // a pair of quotes between arguments is nothing
          break;
        }
        all.emplace_back();
        if (c == u'"') {
          state = State::kQuoted;
        } else {
          all.back().push_back(c);
          state = State::kArgument;
        }
        break;
      case State::kArgument:
        if (c <= u' ') {
          state = State::kGap;
        } else if (c == u'"') {
          state = State::kQuoted;
        } else {
          all.back().push_back(c);
        }
        break;
      case State::kQuoted:
        if (c == u'"') {
          state = State::kArgument;
        } else {
          all.back().push_back(c);
        }
        break;
    }
  }
  // The program's name goes; the list ends at the first empty argument.
  std::vector<Text> arguments;
  for (std::size_t i = 1; i < all.size() && !all[i].empty(); ++i) arguments.push_back(all[i]);
  return arguments;
}

}  // namespace

FUZZ_TARGET(data, size) {
  Text line;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    line.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  const std::vector<Text> arguments = params::SplitCommandLine(line);
  for (const Text& argument : arguments) {
    if (argument.empty() || argument.find(u'"') != Text::npos) {
      std::fprintf(stderr, "command_line_fuzz: an argument is empty or holds a quote\n");
      std::abort();
    }
  }
  if (arguments != ReferenceSplit(line)) {
    std::fprintf(stderr, "command_line_fuzz: the split and the reference differ\n");
    std::abort();
  }
  return 0;
}
