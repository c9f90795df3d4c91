#include "params/command_line.h"

#include <utility>

namespace params {
namespace {

constexpr char16_t kQuote = u'"';

// Moves `pos` past what stands between two arguments: blanks, control
// characters and pairs of double quotes.
void SkipGap(platform::TextView line, std::size_t& pos) {
  while (pos < line.size()) {
    if (line[pos] <= u' ') {
      ++pos;
    } else if (line[pos] == kQuote && pos + 1 < line.size() && line[pos + 1] == kQuote) {
      pos += 2;
    } else {
      return;
    }
  }
}

// Reads one argument from `pos`, which stands on its first code unit, and
// leaves `pos` on the code unit that ended it.
platform::Text ReadArgument(platform::TextView line, std::size_t& pos) {
  platform::Text argument;
  bool quoted = false;
  for (; pos < line.size(); ++pos) {
    const char16_t c = line[pos];
    if (c == kQuote) {
      quoted = !quoted;
    } else if (c <= u' ' && !quoted) {
      break;
    } else {
      argument.push_back(c);
    }
  }
  return argument;
}

}  // namespace

std::vector<platform::Text> SplitCommandLine(platform::TextView line) {
  line = line.substr(0, line.find(u'\0'));
  std::vector<platform::Text> arguments;
  std::size_t pos = 0;
  bool program_name = true;
  for (;;) {
    SkipGap(line, pos);
    if (pos == line.size()) break;
    platform::Text argument = ReadArgument(line, pos);
    if (program_name) {
      program_name = false;
      continue;
    }
    if (argument.empty()) break;
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace params
