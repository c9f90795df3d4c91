// What the system knows of a name: links are judged by their target.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "testing/output_file.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::posix {
namespace {

mode_t PermissionsOf(const std::filesystem::path& path) {
  struct stat status {};
  // ASSERT_EQ would not compile in a function that returns a value. After a failure the zeroed
  // status makes the result 0.
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  // The mask drops the file type bits, so that the result compares with plain modes such as 0444.
  return status.st_mode & 07777;
}

TEST(PosixFileStatusTest, LinksAreJudgedByTheirTarget) {
  test_support::TempFolder folder;
  folder.Write("in.brl", "12345");
  ASSERT_EQ(mkdir(folder.PathOf("folder").c_str(), 0777), 0);
  // The targets are relative, and the system resolves them from the folder that holds the link,
  // not from the current directory.
  ASSERT_EQ(symlink("in.brl", folder.PathOf("file link").c_str()), 0);
  ASSERT_EQ(symlink("folder", folder.PathOf("folder link").c_str()), 0);
  ASSERT_EQ(symlink("missing.brl", folder.PathOf("dangling link").c_str()), 0);

  EXPECT_TRUE(FileExists(folder.NameOf("file link")));
  EXPECT_FALSE(FileExists(folder.NameOf("folder link")));
  EXPECT_FALSE(FileExists(folder.NameOf("dangling link")));

  EXPECT_EQ(FileSizeAt(folder.NameOf("file link")), 5);
  // A folder has size 0, while the dangling link below has no size at all.
  EXPECT_EQ(FileSizeAt(folder.NameOf("folder link")), 0);
  EXPECT_EQ(FileSizeAt(folder.NameOf("dangling link")), std::nullopt);

  const auto in = IdentityOf(folder.NameOf("in.brl"));
  // Without this check two empty results would compare equal below and prove nothing.
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(IdentityOf(folder.NameOf("file link")), in);
  EXPECT_EQ(IdentityOf(folder.NameOf("dangling link")), std::nullopt);
}

TEST(PosixFileStatusTest, HardLinksAreOneFile) {
  test_support::TempFolder folder;
  folder.Write("in.brl", "x");
  ASSERT_EQ(link(folder.PathOf("in.brl").c_str(), folder.PathOf("second name").c_str()), 0);
  // Both names are entries for one inode, so no link is followed here.
  EXPECT_EQ(IdentityOf(folder.NameOf("second name")), IdentityOf(folder.NameOf("in.brl")));
}

// The output's rights change only once the caller has seen which file it
// is, and then those of the file the open reached, a link's target.
TEST(PosixFileStatusTest, AnOutputGetsTheOwnerWriteAccessOnlyWhenMadeWritable) {
  test_support::TempFolder folder;
  folder.Write("out.brl", "x");
  ASSERT_EQ(chmod(folder.PathOf("out.brl").c_str(), 0444), 0);
  ReachedOutput reached;
  ASSERT_EQ(reached.Open(folder.NameOf("out.brl")), ErrorCode::kSuccess);
  // The open alone has left the file read-only.
  EXPECT_EQ(PermissionsOf(folder.PathOf("out.brl")), 0444u);
  File file;
  ASSERT_EQ(reached.MakeWritable(file), ErrorCode::kSuccess);
  // 0444 with the owner's write bit 0200 added is 0644; group and others gain nothing.
  EXPECT_EQ(PermissionsOf(folder.PathOf("out.brl")), 0644u);
  // Making the file writable has not emptied it.
  EXPECT_EQ(folder.Read("out.brl"), "x");
  ASSERT_EQ(file.Close(), ErrorCode::kSuccess);

  // A start from 0400 makes the expected result 0600, which cannot be mistaken for the 0644 left
  // by the first half.
  ASSERT_EQ(chmod(folder.PathOf("out.brl").c_str(), 0400), 0);
  ASSERT_EQ(symlink("out.brl", folder.PathOf("link").c_str()), 0);
  ASSERT_EQ(reached.Open(folder.NameOf("link")), ErrorCode::kSuccess);
  // The name now reaches another file: the open one is still what changes.
  ASSERT_EQ(unlink(folder.PathOf("link").c_str()), 0);
  folder.Write("link", "other");
  // The newcomer gets the same rights as the open file, so a change made by name would show up as
  // 0600 here.
  ASSERT_EQ(chmod(folder.PathOf("link").c_str(), 0400), 0);
  ASSERT_EQ(reached.MakeWritable(file), ErrorCode::kSuccess);
  EXPECT_EQ(PermissionsOf(folder.PathOf("out.brl")), 0600u);
  EXPECT_EQ(PermissionsOf(folder.PathOf("link")), 0400u);
  ASSERT_EQ(file.Close(), ErrorCode::kSuccess);

  ASSERT_EQ(mkdir(folder.PathOf("folder").c_str(), 0555), 0);
  // A folder is refused at the first step, before any rights could change.
  EXPECT_EQ(reached.Open(folder.NameOf("folder")), ErrorCode::kAccessDenied);
  EXPECT_EQ(PermissionsOf(folder.PathOf("folder")), 0555u);
}

TEST(PosixFileStatusTest, NamesThatAreNotUtf8) {
  test_support::TempFolder folder;
  const Text name = folder.NameOf("caf\xE9.brl");
  // The byte E9 before "." is not valid UTF-8 and becomes the single unit U+DCE9, so the last name
  // has 8 units, as many as it has bytes.
  EXPECT_EQ(name.substr(name.size() - 8), u"caf\xDCE9.brl");

  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, name), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  // Asking with the raw bytes shows that the name on disk holds E9 itself, not an encoding of
  // U+DCE9.
  EXPECT_EQ(access(folder.PathOf("caf\xE9.brl").c_str(), F_OK), 0);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(FileSizeAt(name), 0);
  EXPECT_EQ(FullPathName(name), name);
}

TEST(PosixFileStatusTest, NamesThatNoFileCanHave) {
  test_support::TempFolder folder;
  // The length 5 is needed because the literal starts with a NUL and would otherwise count as
  // empty. U+D800 lies outside U+DC80..U+DCFF and so stands for no byte.
  for (const Text& name :
       {folder.NameOf("in") + Text(u"\0.brl", 5), folder.NameOf("in") + u"\xD800"}) {
    ReachedOutput reached;
    EXPECT_EQ(reached.Open(name), ErrorCode::kInvalidName);
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(FileSizeAt(name), std::nullopt);
    EXPECT_EQ(IdentityOf(name), std::nullopt);
  }
  // Cut at its NUL, the first name would be "in"; nothing may have been written there.
  EXPECT_EQ(folder.Read("in"), "");
}

}  // namespace
}  // namespace platform::posix
