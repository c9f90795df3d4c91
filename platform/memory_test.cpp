// Memory advice: only advice, whatever memory it is given.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace {

TEST(AdviseLargePagesTest, LeavesTheMemoryAndItsContents) {
  // Large enough for several large pages, and advised from an odd start to
  // an odd end, as a text's memory comes.
  std::string memory(std::size_t{9} << 20, 'x');
  memory[12345] = 'y';
  platform::AdviseLargePages(memory.data() + 3, memory.size() - 7);
  platform::AdviseLargePages(memory.data() + 1, 5);  // less than a page
  platform::AdviseLargePages(nullptr, 0);
  EXPECT_EQ(memory.size(), std::size_t{9} << 20);
  EXPECT_EQ(memory[12345], 'y');
  memory[12345] = 'x';
  EXPECT_EQ(memory.find_first_not_of('x'), std::string::npos);
}

}  // namespace
