// Fuzz target: the parameter list under both conventions, with any prefix
// set, against a reference that follows the rules step by step.
//
// Input layout: byte 0 holds the choices (bit 0 the POSIX convention, bit 2
// raw arguments instead of process arguments; bit 1 is left unread), byte 1 the number of prefix
// characters (0 to 3) and the bytes after it those characters; the rest is UTF-16 little-endian
// text in which U+0000 ends each argument.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "params/param_list.h"
#include "platform/platform.h"

namespace {

using Text = std::u16string;

bool IsPrefix(const params::PrefixSet& prefixes, char16_t c) { return c < 256 && prefixes.test(c); }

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

// Every option token has its second character upper-cased.
void File(Text token, bool option, Tokens& tokens) {
  token = Trimmed(token);
  if (token.empty()) return;
  if (!option) {
    tokens.files.push_back(token);
    return;
  }
  if (token.size() >= 2) {
    const Text upper = platform::UpperCase(token.substr(1, 1));
    if (upper.size() == 1) token[1] = upper[0];
  }
  tokens.options.push_back(token);
}

// Windows: every prefix character opens a token; the text before the first
// is a file token.
void WalkWindows(const std::vector<Text>& raw, const params::PrefixSet& prefixes, Tokens& tokens) {
  for (const Text& argument : raw) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < argument.size(); ++i) {
      if (IsPrefix(prefixes, argument[i])) starts.push_back(i);
    }
    starts.push_back(argument.size());
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      File(argument.substr(starts[k], starts[k + 1] - starts[k]), k > 0, tokens);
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
// character and has more, until a lone "--"; a prefix character alone is a
// file name.
void WalkPosix(const std::vector<Text>& raw, const params::PrefixSet& prefixes, Tokens& tokens) {
  bool options = true;
  for (const Text& argument : raw) {
    const Text token = Trimmed(argument);
    if (options && token == u"--") {
      options = false;
      continue;
    }
    File(token, options && token.size() > 1 && IsPrefix(prefixes, token[0]), tokens);
  }
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "param_list_fuzz: %s\n", what);
  std::abort();
}

void Expect(std::span<const Text> tokens, const std::vector<Text>& expected) {
  if (tokens.size() != expected.size()) Fail("the counts differ");
  if (!std::equal(tokens.begin(), tokens.end(), expected.begin())) Fail("a token differs");
}

}  // namespace

FUZZ_TARGET(data, size) {
  if (size < 2) return 0;
  const bool posix = data[0] & 1;
  const bool raw = data[0] & 4;
  const std::size_t prefix_count = data[1] % 4;
  if (size < 2 + prefix_count) return 0;
  params::PrefixSet prefixes;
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
  // Raw arguments are walked as they stand; process arguments are, under the
  // Windows convention, first joined with "|" and split there again.
  const params::ParamList params =
      raw ? params::ParamList(convention, arguments, prefixes)
          : params::ParamList::OfProcessArguments(convention, arguments, prefixes);

  Tokens expected;
  if (posix) {
    WalkPosix(arguments, prefixes, expected);
  } else {
    WalkWindows(raw ? arguments : JoinedAndSplit(arguments), prefixes, expected);
  }
  Expect(params.Files(), expected.files);
  Expect(params.Options(), expected.options);
  return 0;
}
