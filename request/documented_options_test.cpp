// Every option of the table is told where a user looks for it: on the help
// screen of this build, in the man page's list for Windows and in
// LIESMICH.txt by its Windows names. (The man page's OPTIONEN, by the POSIX
// names, are compared with the table in option_table_test.cpp.)
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "request/help_screen.h"
#include "request/option_table.h"
#include "testing/kept_output.h"

namespace run {
namespace {

// The names are ASCII.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

std::vector<std::string> Names(const OptionNames& names) {
  std::vector<std::string> listed;
  for (const std::u16string_view name : names.short_names) {
    if (!name.empty()) listed.push_back(Narrow(name));
  }
  if (!names.long_name.empty()) listed.push_back(Narrow(names.long_name));
  return listed;
}

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> Lines(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool InAName(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/' || c == '?';
}

// Whether `name` stands in `text` as a name of its own, not as a piece of a
// longer one ("-h" is not in "--help", "-" not in "-b").
bool NamesAsWord(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !InAName(text[at - 1])) && (end == text.size() || !InAName(text[end]))) {
      return true;
    }
  }
  return false;
}

TEST(DocumentedOptionsTest, TheHelpScreenNamesEveryOptionOfThisBuildOnOneLine) {
  test_support::KeptOutput output;
  {
    console::Console console(output);
    ShowHelp(console, false);
    console.FlushAtExit();
  }
  const std::vector<std::string> lines = Lines(output.written);
  for (const OptionEntry& entry : OptionTable()) {
    const std::vector<std::string> names = Names(NamesInUse(entry));
    if (names.empty()) continue;
    bool named = false;
    for (const std::string& line : lines) {
      bool all = true;
      for (const std::string& name : names) all = all && NamesAsWord(line, name);
      named = named || all;
    }
    EXPECT_TRUE(named) << testing::PrintToString(names) << " in\n" << output.written;
  }
}

// The paragraph of the man page that gives the Windows names, with the
// escapes that split a name taken out.
std::string ManPageWindowsParagraph() {
  std::string paragraph;
  bool in_paragraph = false;
  for (const std::string& line : Lines(ReadFile(SEITENTAUSCH_MAN_PAGE))) {
    if (line.starts_with("Unter Windows beginnen die Optionen")) in_paragraph = true;
    if (in_paragraph && (line.starts_with(".SH ") || line == ".PP")) break;
    if (in_paragraph) paragraph += line + "\n";
  }
  for (const std::string escape : {"\\&", "\\fR", "\\fP", "\\fB", "\\fI"}) {
    for (std::size_t at; (at = paragraph.find(escape)) != std::string::npos;) {
      paragraph.erase(at, escape.size());
    }
  }
  return paragraph;
}

TEST(DocumentedOptionsTest, TheManPageNamesEveryWindowsOption) {
  const std::string paragraph = ManPageWindowsParagraph();
  ASSERT_FALSE(paragraph.empty());
  for (const OptionEntry& entry : OptionTable()) {
    for (const std::string& name : Names(entry.windows)) {
      EXPECT_TRUE(NamesAsWord(paragraph, name)) << name << " in\n" << paragraph;
    }
  }
}

// The names of the first column of LIESMICH.txt's list "Optionen:" (the
// text of each option begins in column 21), each with whether a value
// follows it after a colon.
std::map<std::string, bool> ReadmeOptions() {
  constexpr std::size_t kTextColumn = 20;
  std::map<std::string, bool> options;
  bool in_list = false;
  for (const std::string& line : Lines(ReadFile(SEITENTAUSCH_LIESMICH))) {
    if (line == "Optionen:") {
      in_list = true;
      continue;
    }
    if (!in_list || line.empty()) continue;
    if (!line.starts_with("    ")) break;
    const std::string lead = line.substr(0, kTextColumn);
    std::istringstream words(lead);
    for (std::string word; words >> word;) {
      if (!word.starts_with('/')) continue;
      const std::size_t colon = word.find(':');
      options[word.substr(0, colon)] = colon != std::string::npos;
    }
  }
  return options;
}

TEST(DocumentedOptionsTest, LiesmichListsTheWindowsOptionsOfTheTable) {
  std::map<std::string, bool> table;
  for (const OptionEntry& entry : OptionTable()) {
    for (const std::string& name : Names(entry.windows)) table[name] = !entry.value.empty();
  }
  EXPECT_EQ(ReadmeOptions(), table);
}

TEST(DocumentedOptionsTest, ANameStandsAloneOrNotAtAll) {
  EXPECT_TRUE(NamesAsWord("-b LISTE    =  Nur diese (auch --blaetter=LISTE).", "--blaetter"));
  EXPECT_TRUE(NamesAsWord("-? oder -h  =  Zeigt diese Hilfe.", "-?"));
  EXPECT_TRUE(NamesAsWord(".BI /S: LISTE", "/S"));
  EXPECT_FALSE(NamesAsWord("(auch --help).", "-h"));
  EXPECT_FALSE(NamesAsWord("-b LISTE", "-"));
  EXPECT_FALSE(NamesAsWord("/Blaetter", "/B"));
}

}  // namespace
}  // namespace run
