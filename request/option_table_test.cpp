#include "request/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace run {
namespace {

// An option as a list of options shows it: every name it is accepted by, as
// the parameter list files it, and the name of its value.
struct Listed {
  std::set<std::string> names;
  std::string value;
  friend bool operator<(const Listed& a, const Listed& b) {
    return std::tie(a.names, a.value) < std::tie(b.names, b.value);
  }
  friend bool operator==(const Listed&, const Listed&) = default;
};

void PrintTo(const Listed& listed, std::ostream* os) {
  *os << testing::PrintToString(listed.names) << " " << listed.value;
}

// The names are ASCII.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

std::string Filed(std::string name) {
  if (name.size() >= 2) {
    name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
  }
  return name;
}

// The options of the table that the POSIX command line has.
std::vector<Listed> TableOptions() {
  std::vector<Listed> options;
  for (const OptionEntry& entry : OptionTable()) {
    Listed listed{{}, Narrow(entry.value)};
    for (const std::u16string_view name : entry.posix.short_names) {
      if (!name.empty()) listed.names.insert(Filed(Narrow(name)));
    }
    if (!entry.posix.long_name.empty()) listed.names.insert(Narrow(entry.posix.long_name));
    if (!listed.names.empty()) options.push_back(listed);
  }
  std::sort(options.begin(), options.end());
  return options;
}

// The option of a tag line of the man page (".BI "\-b " LISTE\fR,\fP ..."):
// each word that opens with a hyphen is a name, up to what is neither a
// letter nor "?"; every other word is the name of the value.
Listed TagOption(std::string tag) {
  tag = tag.substr(tag.find(' ') + 1);  // after the macro
  for (const std::string escape : {"\\fR", "\\fP", "\\fB", "\\fI", "\\c"}) {
    for (std::size_t at; (at = tag.find(escape)) != std::string::npos;)
      tag.erase(at, escape.size());
  }
  for (std::size_t at; (at = tag.find("\\-")) != std::string::npos;) tag.erase(at, 1);
  Listed listed;
  const auto letter = [&](std::size_t at) {
    return at < tag.size() && std::isalpha(static_cast<unsigned char>(tag[at]));
  };
  for (std::size_t at = 0; at < tag.size();) {
    const bool word_start = at == 0 || !(letter(at - 1) || tag[at - 1] == '-');
    const std::size_t start = at;
    if (word_start && tag[at] == '-') {
      while (at < tag.size() && tag[at] == '-') ++at;
      while (letter(at) || (at < tag.size() && tag[at] == '?')) ++at;
      listed.names.insert(Filed(tag.substr(start, at - start)));
    } else if (word_start && letter(at)) {
      while (letter(at)) ++at;
      listed.value = tag.substr(start, at - start);
    } else {
      ++at;
    }
  }
  return listed;
}

// The options the man page lists: the tag of each ".TP" of its section
// OPTIONEN.
std::vector<Listed> ManPageOptions(const std::string& page) {
  std::istringstream lines(page);
  std::vector<Listed> options;
  bool in_section = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH ")) in_section = line == ".SH OPTIONEN";
    if (!in_section || line != ".TP" || !std::getline(lines, line)) continue;
    options.push_back(TagOption(line));
  }
  std::sort(options.begin(), options.end());
  return options;
}

TEST(OptionTableTest, TheManPageListsTheOptionsOfTheTable) {
  if (platform::kArgumentConvention == platform::ArgumentConvention::kWindows) {
    GTEST_SKIP() << "the man page is the POSIX build's";
  }
  std::ifstream file(SEITENTAUSCH_MAN_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << SEITENTAUSCH_MAN_PAGE;
  const std::string page{std::istreambuf_iterator<char>(file), {}};
  const std::vector<Listed> listed = ManPageOptions(page);
  EXPECT_FALSE(listed.empty());
  EXPECT_EQ(listed, TableOptions());
}

TEST(OptionTableTest, ATagLineGivesItsNamesAndItsValue) {
  EXPECT_EQ(TagOption(R"(.BI "\-b " LISTE\fR,\fP " \-b" LISTE\fR,\fP " \-\-blaetter=" LISTE)"),
            (Listed{{"-B", "--blaetter"}, "LISTE"}));
  EXPECT_EQ(TagOption(R"(.BR \-? ", " \-h ", " \-H ", " \-\-help)"),
            (Listed{{"-?", "-H", "--help"}, ""}));
  EXPECT_EQ(TagOption(R"(.B \-)"), (Listed{{"-"}, ""}));
  EXPECT_EQ(TagOption(R"(.B \-\-)"), (Listed{{"--"}, ""}));
}

}  // namespace
}  // namespace run
