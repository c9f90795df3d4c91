/*
 * Joins the trimmed process arguments with the separator and splits the result again, so a
 * separator typed inside an argument divides it too.
 */
#include "params/param_string.h"

#include "params/trim.h"

namespace params {

platform::Text GetParamString(std::span<const platform::Text> process_arguments) {
  platform::Text joined;
  for (std::size_t i = 0; i < process_arguments.size(); ++i) {
    const platform::TextView argument = Trim(process_arguments[i]);
    if (argument.empty()) continue;
    joined.append(argument);
    // Tests the position, not whether text follows: "a" and " " give "a|", whose empty end
    // SplitWords drops.
    if (i + 1 < process_arguments.size()) joined.push_back(kParamSeparator);
  }
  return joined;
}

namespace {

std::vector<platform::Text> SplitWords(platform::TextView source) {
  std::vector<platform::Text> words;
  std::size_t start = 0;
  while (start < source.size()) {
    std::size_t end = source.find(kParamSeparator, start);
    if (end == platform::TextView::npos) end = source.size();
    if (end > start) words.emplace_back(source.substr(start, end - start));
    // After the last word this passes the end of the source, which ends the loop.
    start = end + 1;
  }
  return words;
}

}  // namespace

std::vector<platform::Text> SplitParamString(std::span<const platform::Text> process_arguments) {
  return SplitWords(GetParamString(process_arguments));
}

}  // namespace params
