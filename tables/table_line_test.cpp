// The lines of a display table file: what each may say, and the file's
// bytes, line ends and line numbers.
#include "tables/table_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "tables/broken_table.h"
#include "tables/display_table_file.h"

namespace tables {
namespace {

// The defaults describe a plain line, so most rows give three values. The values go by position: a
// row about virtual dots has to state both directions first.
struct RuleCase {
  std::u16string_view line;
  char32_t character;
  Dots dots;
  bool reads = true;
  bool writes = true;
  bool virtual_dots = false;
};

TEST(ReadTableLineTest, CellRules) {
  const RuleCase cases[] = {
      {u"display a 1", U'a', 0x01},
      {u"display L 123", U'L', 0x07},
      {u"display A 21 the order of the dots is free", U'A', 0x03},
      {u"\tdisplay\t\tb\t12345678\t# comment", U'b', 0xFF},
      {u"display \\s 0", U' ', 0x00},
      {u"display # 3456", U'#', 0x3C},
      {u"display \u00E4 345", U'\u00E4', 0x1C},
      {u"display \U0001D400 1", U'\U0001D400', 0x01},
      {u"display \\\\ 1256", U'\\', 0x33},
      {u"display \\t 1", U'\t', 0x01},
      {u"display \\n 1", U'\n', 0x01},
      {u"display \\r 1", U'\r', 0x01},
      {u"display \\f 1", U'\f', 0x01},
      {u"display \\v 1", U'\v', 0x01},
      {u"display \\e 1", U'\x1B', 0x01},
      {u"display \\x2800 0", U'\u2800', 0x00},
      {u"display \\x28fF 12345678", U'\u28FF', 0xFF},
      {u"display \\X0041 1", U'A', 0x01},
      {u"display \\y1D400 1", U'\U0001D400', 0x01},
      {u"display \\Y1D400 1", U'\U0001D400', 0x01},
      {u"display \\z0001D400 1", U'\U0001D400', 0x01},
      {u"display \\Z00000041 1", U'A', 0x01},
      {u"nofor display \\x20AC 1578", U'\u20AC', 0xD1, true, false},
      {u"noback display a 1", U'a', 0x01, false, true},
      {u"nofor nofor display a 1", U'a', 0x01, true, false},
      {u"display A 179", U'A', 0x41, true, true, true},
      {u"display \\s a", U' ', 0x00, true, true, true},
      {u"display B 12F", U'B', 0x03, true, true, true},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    // Kept in a variable because get_if returns a pointer into it.
    const TableLine said = ReadTableLine(c.line);
    const auto* rule = std::get_if<CellRule>(&said);
    // Ends the whole test at the first row that gives no rule, since the checks below read through
    // the pointer.
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->character, c.character);
    EXPECT_EQ(rule->dots, c.dots);
    EXPECT_EQ(rule->reads, c.reads);
    EXPECT_EQ(rule->writes, c.writes);
    EXPECT_EQ(rule->virtual_dots, c.virtual_dots);
  }
}

TEST(ReadTableLineTest, SilentLinesAndIncludes) {
  // Blanks before '#' are skipped, and '#' need not stand alone: "#display" is a comment because
  // only the first character of the first word is tested.
  for (const std::u16string_view line :
       {u"", u"   \t", u"# a comment", u"  #+locale: de", u"#display a 1"}) {
    EXPECT_TRUE(std::holds_alternative<SilentLine>(ReadTableLine(line)));
  }
  const TableLine include = ReadTableLine(u"include unicode.dis the rest is a comment");
  ASSERT_TRUE(std::holds_alternative<TableInclude>(include));
  EXPECT_EQ(std::get<TableInclude>(include).file, u"unicode.dis");
}

TEST(ReadTableLineTest, LinesTheFormatDoesNotAllow) {
  for (const std::u16string_view line : {
           u"display",                   // no character
           u"display a",                 // no dots
           u"display ab 1",              // two characters
           u"display a\\s 1",            // two characters, one of them escaped
           u"display \\x41 1",           // too few hex digits
           u"display \\x00g1 1",         // no hex digit
           u"display \\x00411 1",        // a character after the escape
           u"display \\q 1",             // no escape
           u"display \\ 1",              // a lone backslash
           u"display a 11",              // a dot twice
           u"display a 10",              // the blank cell with dots
           u"display a 00",              // the blank cell twice
           u"display a 1-2",             // two cells
           u"display a =",               // no dots
           u"display a g",               // no dot
           u"DISPLAY a 1",               // opcodes are small
           u"always a 1",                // no display rule
           u"nofor noback display a 1",  // both directions taken away
           u"noback nofor display a 1",
           u"nofor",
           u"include",
       }) {
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    EXPECT_TRUE(std::holds_alternative<BadLine>(ReadTableLine(line)));
  }
}

TEST(ReadTableFileTest, ReadsTheRulesAndIncludesWithTheirLines) {
  // CRLF and LF are mixed and the last line has no end, yet all must be read alike. The bytes E2
  // A0 83 are U+2803 in UTF-8.
  const auto entries = ReadTableFile(
      "# a table\r\ndisplay a 1\r\n\r\ninclude more.dis\ndisplay \xE2\xA0\x83 12", u"t.dis");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].line, 2u);
  EXPECT_EQ(std::get<CellRule>(entries[0].what).character, U'a');
  EXPECT_EQ(entries[1].line, 4u);
  EXPECT_EQ(std::get<TableInclude>(entries[1].what).file, u"more.dis");
  EXPECT_EQ(entries[2].line, 5u);
  EXPECT_EQ(std::get<CellRule>(entries[2].what).character, U'\u2803');
  // An empty file is a table without entries, not a fault.
  EXPECT_TRUE(ReadTableFile("", u"t.dis").empty());
}

TEST(ReadTableFileTest, RefusesWhatIsNoDisplayTable) {
  struct Case {
    std::string_view bytes;
    TableFault fault;
    std::size_t line;
  };
  const Case cases[] = {
      {"display a 1\ndisplay \xE9 1\n", TableFault::kNotUtf8, 0},  // Latin-1
      {"\xEF\xBB\xBF"
       "display a 1\n",
       TableFault::kNotUtf8, 0},  // a byte-order mark
      {"display a 1\n\ndisplay b 11\n", TableFault::kBadLine, 3},
      {"display a 1\rdisplay b 2\r", TableFault::kBadLine, 1},  // CR alone ends no line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    try {
      ReadTableFile(c.bytes, u"t.dis");
      // Reached only if nothing was thrown; it marks the failure and lets the remaining rows run.
      ADD_FAILURE() << "read";
    } catch (const BrokenTable& broken) {
      EXPECT_EQ(broken.fault(), c.fault);
      EXPECT_EQ(broken.line(), c.line);
      EXPECT_EQ(broken.file(), u"t.dis");
    }
  }
}

}  // namespace
}  // namespace tables
