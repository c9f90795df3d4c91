#include "request/bash_completion.h"

#include <string_view>
#include <vector>

#include "codec/utf8.h"
#include "params/param_list.h"
#include "request/option_table.h"
#include "tables/table_folders.h"
#include "tables/table_name.h"

namespace run {
namespace {

// What the completion offers for an option's value.
std::string_view ValueKind(Option option) {
  switch (option) {
    case Option::kTables:
      return "tables";
    case Option::kOutput:
      return "files";
    default:  // numbers and lists: nothing to offer
      return "none";
  }
}

// `bytes` as one bash word in single quotes: every character stands for
// itself, a quote is closed, escaped and opened again.
std::string Quoted(std::string_view bytes) {
  std::string quoted = "'";
  for (const char byte : bytes) {
    if (byte == '\'') {
      quoted += "'\\''";
    } else {
      quoted += byte;
    }
  }
  return quoted + "'";
}

// `text` as one bash word, in UTF-8.
std::string Quoted(std::u16string_view text) {
  std::string bytes;
  codec::AppendUtf8(text, codec::LoneSurrogates::kBytesOrReplace, bytes);
  return Quoted(std::string_view(bytes));
}

// The characters (printable ASCII, one at least neither "^" nor "-") as
// one bracket expression of a regular expression, each standing for itself:
// "]" first, "^" never first, "[" before "-", so that it opens no class
// ("[:", "[.", "[="), and "-" last.
std::string BracketExpression(std::u16string_view characters) {
  std::string expression = "[";
  const auto holds = [characters](char16_t character) {
    return characters.find(character) != std::u16string_view::npos;
  };
  if (holds(u']')) expression += ']';
  for (const char16_t character : characters) {
    if (std::u16string_view(u"]^[-").find(character) == std::u16string_view::npos) {
      expression += static_cast<char>(character);
    }
  }
  if (holds(u'[')) expression += '[';
  if (holds(u'^')) expression += '^';
  if (holds(u'-')) expression += '-';
  expression += ']';
  return expression;
}

// The spellings of an option's name that the program reads as it: as the
// table writes it and as the parameter list files it ("-t", "-T").
std::vector<platform::Text> Spellings(std::u16string_view name) {
  std::vector<platform::Text> spellings{platform::Text(name)};
  const platform::Text filed = params::AsFiled(name);
  if (filed != name) spellings.push_back(filed);
  return spellings;
}

// One line "  name=(...)" of the function.
class ArrayLine {
 public:
  explicit ArrayLine(std::string_view name) : line_("  ") {
    line_.append(name).append("=(");
    opened_ = line_.size();
  }
  void Add(std::u16string_view word) { Separate().append(Quoted(word)); }
  void Add(std::u16string_view key, std::string_view value) {
    Separate().append("[").append(Quoted(key)).append("]=").append(value);
  }
  std::string Done() const { return line_ + ")\n"; }

 private:
  std::string& Separate() {
    if (line_.size() > opened_) line_ += ' ';
    return line_;
  }
  std::string line_;
  std::size_t opened_ = 0;
};

// The names the program looks tables up by (tables::IsTableName), as an
// extended regular expression for bash's =~: a first character, then any
// number of others, each class the printable ASCII characters that the rule
// lets stand there. Characters beyond those are never offered.
std::string TableNamePattern() {
  std::u16string first;
  std::u16string others;
  for (char16_t character = u' '; character <= u'~'; ++character) {
    if (tables::IsTableName(std::u16string(1, character))) first += character;
  }
  for (char16_t character = u' '; character <= u'~'; ++character) {
    if (!first.empty() && tables::IsTableName(std::u16string{first[0], character})) {
      others += character;
    }
  }
  std::string pattern = "^";
  pattern.append(BracketExpression(first)).append(BracketExpression(others)).append("*$");
  return pattern;
}

}  // namespace

std::string BashCompletionFacts() {
  const ValueJoiners& joiners = ValueJoinersInUse();
  ArrayLine option_words("option_words");
  ArrayLine value_kinds("value_kinds");
  ArrayLine joined_kinds("joined_kinds");
  for (const OptionEntry& entry : OptionTable()) {
    if (entry.role == OptionRole::kNoToken) continue;
    const OptionNames& names = NamesInUse(entry);
    const bool takes_value = !entry.value.empty();
    const std::string_view kind = ValueKind(entry.option);
    for (const std::u16string_view name : names.short_names) {
      if (name.empty()) continue;
      option_words.Add(name);
      if (!takes_value) continue;
      for (const platform::Text& spelling : Spellings(name)) {
        value_kinds.Add(spelling, kind);
        joined_kinds.Add(spelling + platform::Text(joiners.short_token), kind);
      }
    }
    if (names.long_name.empty()) continue;
    if (!takes_value) {
      option_words.Add(names.long_name);
      continue;
    }
    const platform::Text long_form =
        platform::Text(names.long_name) + platform::Text(joiners.long_form);
    option_words.Add(long_form);
    for (const platform::Text& spelling : Spellings(names.long_name)) {
      value_kinds.Add(spelling, kind);
      joined_kinds.Add(spelling + platform::Text(joiners.long_form), kind);
    }
  }

  std::string facts = option_words.Done();
  facts += value_kinds.Done();
  facts += joined_kinds.Done();
  facts.append("  end_of_options=").append(Quoted(params::kEndOfOptions)).append("\n");
  facts.append("  table_path_variable=").append(Quoted(tables::kTablePathVariable)).append("\n");
  facts.append("  installed_table_folder=")
      .append(Quoted(tables::InstalledTableFolder()))
      .append("\n");
  facts.append("  table_file_ending=").append(Quoted(tables::kTableFileEnding)).append("\n");
  facts.append("  table_name_pattern=").append(Quoted(TableNamePattern())).append("\n");
  return facts;
}

}  // namespace run
