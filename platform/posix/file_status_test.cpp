// What the system knows of a name: links are judged by their target.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/posix/test_folder.h"

namespace platform::posix {
namespace {

mode_t PermissionsOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(PosixFileStatusTest, LinksAreJudgedByTheirTarget) {
  TestFolder folder;
  folder.Put("in.brl", "12345");
  ASSERT_EQ(mkdir(folder.Path("folder").c_str(), 0777), 0);
  ASSERT_EQ(symlink("in.brl", folder.Path("file link").c_str()), 0);
  ASSERT_EQ(symlink("folder", folder.Path("folder link").c_str()), 0);
  ASSERT_EQ(symlink("missing.brl", folder.Path("dangling link").c_str()), 0);

  EXPECT_TRUE(FileExists(folder.Name("file link")));
  EXPECT_FALSE(FileExists(folder.Name("folder link")));
  EXPECT_FALSE(FileExists(folder.Name("dangling link")));

  EXPECT_EQ(FileSizeAt(folder.Name("file link")), 5);
  EXPECT_EQ(FileSizeAt(folder.Name("folder link")), 0);
  EXPECT_EQ(FileSizeAt(folder.Name("dangling link")), std::nullopt);

  const auto in = IdentityOf(folder.Name("in.brl"));
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(IdentityOf(folder.Name("file link")), in);
  EXPECT_EQ(IdentityOf(folder.Name("dangling link")), std::nullopt);
}

TEST(PosixFileStatusTest, HardLinksAreOneFile) {
  TestFolder folder;
  folder.Put("in.brl", "x");
  ASSERT_EQ(link(folder.Path("in.brl").c_str(), folder.Path("second name").c_str()), 0);
  EXPECT_EQ(IdentityOf(folder.Name("second name")), IdentityOf(folder.Name("in.brl")));
}

TEST(PosixFileStatusTest, MakeReplaceableGivesTheOwnerWriteAccess) {
  TestFolder folder;
  folder.Put("out.brl", "x");
  ASSERT_EQ(chmod(folder.Path("out.brl").c_str(), 0444), 0);
  MakeReplaceable(folder.Name("out.brl"));
  EXPECT_EQ(PermissionsOf(folder.Path("out.brl")), 0644u);

  ASSERT_EQ(chmod(folder.Path("out.brl").c_str(), 0400), 0);
  ASSERT_EQ(symlink("out.brl", folder.Path("link").c_str()), 0);
  MakeReplaceable(folder.Name("link"));
  EXPECT_EQ(PermissionsOf(folder.Path("out.brl")), 0600u);

  ASSERT_EQ(mkdir(folder.Path("folder").c_str(), 0555), 0);
  MakeReplaceable(folder.Name("folder"));
  EXPECT_EQ(PermissionsOf(folder.Path("folder")), 0555u);

  MakeReplaceable(folder.Name("missing.brl"));
  EXPECT_FALSE(FileExists(folder.Name("missing.brl")));
}

TEST(PosixFileStatusTest, NamesThatAreNotUtf8) {
  TestFolder folder;
  const Text name = folder.Name("caf\xE9.brl");
  EXPECT_EQ(name.substr(name.size() - 8), u"caf\xDCE9.brl");

  File file;
  ASSERT_EQ(file.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_EQ(access(folder.Path("caf\xE9.brl").c_str(), F_OK), 0);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(FileSizeAt(name), 0);
  EXPECT_EQ(FullPathName(name), name);
}

TEST(PosixFileStatusTest, NamesThatNoFileCanHave) {
  TestFolder folder;
  for (const Text& name :
       {folder.Name("in") + Text(u"\0.brl", 5), folder.Name("in") + u"\xD800"}) {
    File file;
    EXPECT_EQ(file.Open(name, File::Mode::kWriteExclusive), ErrorCode::kInvalidName);
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(FileSizeAt(name), std::nullopt);
    EXPECT_EQ(IdentityOf(name), std::nullopt);
    MakeReplaceable(name);
  }
  EXPECT_EQ(folder.Contents("in"), "");
}

}  // namespace
}  // namespace platform::posix
