// Fuzz target: the parameter list under both conventions, with any prefix
// set, against a reference that follows the rules step by step.
//
// Input layout: byte 0 holds the choices (bit 0 the POSIX convention, bit 1
// options with their second character upper-cased, bit 2 a given list
// instead of process arguments), byte 1 the number of prefix characters (0 to
// 3) and the bytes after it those characters; the rest is UTF-16 little-endian text in which U+0000
// ends each argument.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "params/param_list.h"
#include "platform/platform.h"

namespace {

using Text = std::u16string;

bool IsPrefix(const PrefixSet& prefixes, char16_t c) { return c < 256 && prefixes.test(c); }

Text Trimmed(const Text& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] <= u' ') ++first;
  while (last > first && text[last - 1] <= u' ') --last;
  return text.substr(first, last - first);
}

struct Tokens {
  std::vector<Text> files;
  std::vector<Text> options;
};

void File(Text token, bool option, bool raise_letter, Tokens& tokens) {
  token = Trimmed(token);
  if (token.empty()) return;
  if (!option) {
    tokens.files.push_back(token);
    return;
  }
  if (raise_letter && token.size() >= 2) {
    const Text upper = platform::UpperCase(token.substr(1, 1));
    if (upper.size() == 1) token[1] = upper[0];
  }
  tokens.options.push_back(token);
}

// Windows: every prefix character opens a token; the text before the first
// is a file token.
void WalkWindows(const std::vector<Text>& raw, const PrefixSet& prefixes, bool raise_letter,
                 Tokens& tokens) {
  for (const Text& argument : raw) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < argument.size(); ++i) {
      if (IsPrefix(prefixes, argument[i])) starts.push_back(i);
    }
    starts.push_back(argument.size());
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      File(argument.substr(starts[k], starts[k + 1] - starts[k]), k > 0, raise_letter, tokens);
    }
  }
}

// The process arguments, trimmed, joined with "|" and split there again.
std::vector<Text> JoinedAndSplit(const std::vector<Text>& arguments) {
  Text joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Text argument = Trimmed(arguments[i]);
    if (argument.empty()) continue;
    joined += argument;
    if (i + 1 < arguments.size()) joined += u'|';
  }
  std::vector<Text> words{Text()};
  for (const char16_t c : joined) {
    if (c == u'|') {
      words.emplace_back();
    } else {
      words.back().push_back(c);
    }
  }
  std::erase_if(words, [](const Text& word) { return word.empty(); });
  return words;
}

// POSIX: each argument is one token, an option when it starts with a prefix
// character, until a lone "--".
void WalkPosix(const std::vector<Text>& raw, const PrefixSet& prefixes, bool raise_letter,
               Tokens& tokens) {
  bool options = true;
  for (const Text& argument : raw) {
    const Text token = Trimmed(argument);
    if (options && token == u"--") {
      options = false;
      continue;
    }
    File(token, options && !token.empty() && IsPrefix(prefixes, token[0]), raise_letter, tokens);
  }
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "param_list_fuzz: %s\n", what);
  std::abort();
}

void Expect(const ParamList& params, const std::vector<Text>& expected, bool options) {
  const std::int32_t count = options ? params.OptionCount() : params.FileCount();
  if (count != static_cast<std::int64_t>(expected.size())) Fail("the counts differ");
  const auto read = [&](std::int32_t index) {
    return options ? params.Option(index) : params.File(index);
  };
  for (std::int32_t index = 1; index <= count; ++index) {
    if (read(index) != expected[static_cast<std::size_t>(index - 1)]) Fail("a token differs");
  }
  for (const std::int32_t outside : {0, -1, count + 1, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()}) {
    if (!read(outside).empty()) Fail("a read outside the list is not empty");
  }
}

}  // namespace

FUZZ_TARGET(data, size) {
  if (size < 2) return 0;
  const bool posix = data[0] & 1;
  const bool raise_letter = data[0] & 2;
  const bool given = data[0] & 4;
  const std::size_t prefix_count = data[1] % 4;
  if (size < 2 + prefix_count) return 0;
  PrefixSet prefixes;
  for (std::size_t i = 0; i < prefix_count; ++i) prefixes.set(data[2 + i]);

  std::vector<Text> arguments{Text()};
  for (std::size_t i = 2 + prefix_count; i + 1 < size; i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c == u'\0') {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(c);
    }
  }
  if (arguments.back().empty()) arguments.pop_back();

  const auto convention =
      posix ? platform::ArgumentConvention::kPosix : platform::ArgumentConvention::kWindows;
  // A given list is walked as it stands, and the process arguments are then
  // not looked at; an empty one counts as none.
  const std::vector<Text> other_arguments{u"/x", u"-y", u"z|w"};
  const std::vector<Text>& process_arguments = given ? other_arguments : arguments;
  const std::vector<Text> given_list = given ? arguments : std::vector<Text>{};
  const ParamList params(convention, process_arguments, given_list, prefixes,
                         raise_letter ? OptionCase::kSecondUpper : OptionCase::kAsWritten);

  Tokens expected;
  const std::vector<Text>& raw = given_list.empty() ? process_arguments : given_list;
  if (posix) {
    WalkPosix(raw, prefixes, raise_letter, expected);
  } else {
    WalkWindows(given_list.empty() ? JoinedAndSplit(raw) : raw, prefixes, raise_letter, expected);
  }
  Expect(params, expected.files, false);
  Expect(params, expected.options, true);
  return 0;
}
