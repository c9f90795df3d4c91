#include "platform/posix/temporary_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/posix/system.h"
#include "testing/temp_folder.h"

namespace platform::posix {
namespace {

// Either way the file is made, it takes bytes and gives them back, and the
// folder holds no name of it, while it is open or after.
TEST(TemporaryFileTest, LeavesNoNameInItsFolder) {
  for (const TemporaryFileKind kind :
       {TemporaryFileKind::kUnnamedWherePossible, TemporaryFileKind::kNamedThenRemoved}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const test_support::TempFolder folder;
    {
      const UniqueDescriptor file(OpenTemporaryFile(folder.Folder().c_str(), kind));
      ASSERT_TRUE(file.IsValid()) << errno;
      ASSERT_EQ(pwrite(file.Get(), "A\fB", 3, 0), 3);
      EXPECT_TRUE(std::filesystem::is_empty(folder.Folder()));
      char bytes[4] = {};
      ASSERT_EQ(pread(file.Get(), bytes, sizeof bytes, 1), 2);
      EXPECT_EQ(std::string(bytes, 2), "\fB");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Folder()));
  }
}

TEST(TemporaryFileTest, AMissingFolderFails) {
  const test_support::TempFolder folder;
  const std::string missing = (folder.Folder() / "fehlt").string();
  for (const TemporaryFileKind kind :
       {TemporaryFileKind::kUnnamedWherePossible, TemporaryFileKind::kNamedThenRemoved}) {
    EXPECT_EQ(OpenTemporaryFile(missing.c_str(), kind), -1);
  }
}

}  // namespace
}  // namespace platform::posix
