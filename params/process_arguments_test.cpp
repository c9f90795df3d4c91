/*
 * Feeds both forms of the command line to ProcessArguments: the whole line loses its program name
 * and quotes, the list comes back unchanged.
 */
#include "params/process_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace params {
namespace {

using platform::Text;

TEST(ProcessArgumentsTest, TheWholeLineIsSplitAfterTheProgramsName) {
  const platform::CommandLine line = platform::WholeCommandLine{u"prog.exe a|b \"c d\" /x"};
  EXPECT_EQ(ProcessArguments(line), (std::vector<Text>{u"a|b", u"c d", u"/x"}));
}

TEST(ProcessArgumentsTest, AListIsTakenAsItStands) {
  // A split or a trim would alter the blanks and quotes here, and could drop the empty argument.
  const platform::CommandLine line = platform::ArgumentList{{u"a|b", u" \"c d\" ", u"-x", u""}};
  EXPECT_EQ(ProcessArguments(line), (std::vector<Text>{u"a|b", u" \"c d\" ", u"-x", u""}));
}

}  // namespace
}  // namespace params
