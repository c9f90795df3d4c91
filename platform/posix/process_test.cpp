#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(PosixProcessTest, ArgumentsAfterTheProgramNameAsText) {
  // InitProcess keeps the arguments, as main() keeps its own.
  static char program[] = "seitentausch";
  static char not_utf8[] = "caf\xE9 a|b.brl";
  static char option[] = "-\xC3\xA4";
  static char empty[] = "";
  static char* argv[] = {program, not_utf8, option, empty, nullptr};
  InitProcess(4, argv);
  EXPECT_EQ(ArgumentList(), (std::vector<Text>{u"caf\xDCE9 a|b.brl", u"-\u00E4", u""}));
  EXPECT_EQ(WholeCommandLine(), u"");
  InitProcess(0, nullptr);
  EXPECT_TRUE(ArgumentList().empty());
}

}  // namespace
}  // namespace platform
