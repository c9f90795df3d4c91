/*
 * Checks that the command line reaches the program as a list of texts, without the program name
 * and with bytes that are not UTF-8 kept.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

std::vector<Text> Arguments() {
  const CommandLine line = ProcessCommandLine();
  const auto* list = std::get_if<ArgumentList>(&line);
  EXPECT_NE(list, nullptr) << "the POSIX command line is a list of arguments";
  return list != nullptr ? list->arguments : std::vector<Text>{};
}

TEST(PosixProcessTest, ArgumentsAfterTheProgramNameAsText) {
  // InitProcess keeps the arguments, as main() keeps its own.
  static char program[] = "seitentausch";
  static char not_utf8[] = "caf\xE9 a|b.brl";
  static char option[] = "-\xC3\xA4";
  static char empty[] = "";
  static char* argv[] = {program, not_utf8, option, empty, nullptr};
  InitProcess(4, argv);
  EXPECT_EQ(Arguments(), (std::vector<Text>{u"caf\xDCE9 a|b.brl", u"-\u00E4", u""}));
  // A count of 0 ends the loop before the null array is read, and the earlier arguments are no
  // longer seen.
  InitProcess(0, nullptr);
  EXPECT_TRUE(Arguments().empty());
}

}  // namespace
}  // namespace platform
