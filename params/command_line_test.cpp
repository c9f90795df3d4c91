/*
 * Checks SplitCommandLine through one table, in which each row pairs a whole command line with the
 * exact argument list it must yield. One loop runs the rows, which share no state, so their order
 * does not matter. The full lists are compared, so a missing, extra or reordered argument fails
 * the row.
 */
#include "params/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace params {
namespace {

using platform::Text;

struct SplitCase {
  const char* what;
  platform::TextView line;  // the whole command line, program name first
  std::vector<Text> arguments;
};

TEST(SplitCommandLineTest, SplitsAsTheWindowsRulesSay) {
  using namespace std::string_view_literals;
  // The NUL row needs the sv suffix: a plain literal would be measured only up to its first NUL,
  // and the text after it would never reach the splitter. Some literals are broken after a hex
  // escape because \x01 followed directly by b would be read as one longer escape.
  const SplitCase cases[] = {
      {"empty line", u"", {}},
      {"program alone", u"prog", {}},
      {"two arguments", u"prog a.brl b.brl", {u"a.brl", u"b.brl"}},
      {"blanks around and between", u"  prog   a  b  ", {u"a", u"b"}},
      {"quoted program name with a blank", uR"("C:\Program Files\st.exe" a)", {u"a"}},
      {"open quote in the program name runs to the end", uR"("prog a b)", {}},
      {"quoted argument keeps its blanks",
       uR"(prog "my file.brl" " b ")",
       {u"my file.brl", u" b "}},
      {"a blank in quotes is an argument", uR"(prog " " a)", {u" ", u"a"}},
      {"DQDQ alone is no argument", uR"(prog "" a "" """" b "")", {u"a", u"b"}},
      {"DQDQ inside an argument adds nothing", uR"(prog a""b "a""b")", {u"ab", u"ab"}},
      {"DQDQ inside quotes closes and reopens", uR"(prog "a"" b")", {u"a b"}},
      {"quoted stretch inside an argument", uR"(prog a"b c"d e)", {u"ab cd", u"e"}},
      {"quote not at the end runs to the end", uR"(prog a " b c)", {u"a", u" b c"}},
      {"lone DQ at the end ends the list", uR"(prog a.brl b.brl ")", {u"a.brl", u"b.brl"}},
      {"lone DQ after DQDQ at the end", uR"(prog a """)", {u"a"}},
      {"backslash escapes nothing",
       uR"(prog a\"b c" C:\dir\ \\x)",
       {uR"(a\b c)", uR"(C:\dir\)", uR"(\\x)"}},
      {"control characters separate",
       u"prog\ta\x01"
       u"b\x1f"
       u"c\r\nd",
       {u"a", u"b", u"c", u"d"}},
      {"control characters in quotes belong to the argument", u"prog \"a\tb\x01\"", {u"a\tb\x01"}},
      {"DEL and no-break space are ordinary",
       u"prog a\x7f"
       u"b c\u00a0d",
       {u"a\x7f"
        u"b",
        u"c\u00a0d"}},
      {"NUL ends the line", u"prog a\0b c"sv, {u"a"}},
      {"slashes and bars are ordinary here", u"prog /h x/y a|b", {u"/h", u"x/y", u"a|b"}},
  };
  for (const SplitCase& c : cases) {
    // Names the failing row, since the rows share one EXPECT_EQ, which does not stop the loop.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SplitCommandLine(c.line), c.arguments);
  }
}

}  // namespace
}  // namespace params
