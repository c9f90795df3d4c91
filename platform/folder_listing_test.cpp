// The regular files a folder holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/platform.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace {

using platform::ErrorCode;
using platform::Text;

// Adds nothing to the temporary folder; it only gives the tests a suite name of their own.
class RegularFilesInTest : public test_support::TempFolderTest {};

TEST_F(RegularFilesInTest, ListsTheFilesAndLeavesFoldersOut) {
  Write("b.dis", "display b 12\n");
  Write("a.dis", "");
  std::filesystem::create_directory(PathOf("sub"));
  // A file one level down must not be listed: the search does not enter subfolders.
  Write("sub/c.dis", "display c 14\n");
  // Filled beforehand to show that the listing replaces what the vector held and does not append
  // to it.
  std::vector<Text> names{u"left over"};
  ASSERT_EQ(platform::RegularFilesIn(NameOf(""), names), ErrorCode::kSuccess);
  // The names come in the order the system lists them, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<Text>{u"a.dis", u"b.dis"}));
}

TEST_F(RegularFilesInTest, AnEmptyFolderHoldsNoFile) {
  std::filesystem::create_directory(PathOf("empty"));
  std::vector<Text> names{u"left over"};
  ASSERT_EQ(platform::RegularFilesIn(NameOf("empty"), names), ErrorCode::kSuccess);
  EXPECT_TRUE(names.empty());
}

TEST_F(RegularFilesInTest, AMissingFolderIsAFailure) {
  std::vector<Text> names{u"left over"};
  EXPECT_NE(platform::RegularFilesIn(NameOf("missing"), names), ErrorCode::kSuccess);
  // A failure empties the vector too, so a caller never takes old names for the folder's.
  EXPECT_TRUE(names.empty());
}

}  // namespace
