// The replacement of a named output on POSIX: what the new file gets, what
// stays in place, and what an earlier run left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/common/replacement_name.h"
#include "platform/platform.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class OutputReplacementTest : public ::testing::Test {
 protected:
  // Reaches `name` and readies it for the save.
  ErrorCode Ready(std::string_view name, WritableOutput& output) {
    ReachedOutput reached;
    const ErrorCode opened = reached.Open(folder_.NameOf(name));
    return opened == ErrorCode::kSuccess ? reached.MakeWritable(output) : opened;
  }

  // Readies `name` as a replacement, which the test expects it to be.
  OutputReplacement Replacement(std::string_view name) {
    WritableOutput output;
    EXPECT_EQ(Ready(name, output), ErrorCode::kSuccess);
    EXPECT_TRUE(std::holds_alternative<OutputReplacement>(output)) << name;
    auto* replacement = std::get_if<OutputReplacement>(&output);
    return replacement ? std::move(*replacement) : OutputReplacement();
  }

  static void WriteText(File& file, std::string_view text) {
    EXPECT_EQ(file.WriteAll(std::span(&text, 1)), ErrorCode::kSuccess);
  }

  // The names in the folder (or in `sub`).
  std::set<std::string> Names(std::string_view sub = "") const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.PathOf(sub))) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  mode_t Mode(std::string_view name) const {
    struct stat status {};
    EXPECT_EQ(lstat(folder_.PathOf(name).c_str(), &status), 0) << name;
    return status.st_mode;
  }

  test_support::TempFolder folder_;
};

// Until Commit the output keeps the old book and nothing else shows in its
// folder; Commit puts the new book in its place, with the old rights and
// owner write added; a replacement dropped without Commit leaves all as it
// was.
TEST_F(OutputReplacementTest, CommitReplacesAndDestructionRemoves) {
  folder_.Write("out.brl", "old book");
  ASSERT_EQ(chmod(folder_.PathOf("out.brl").c_str(), 0454), 0);
  struct stat before {};
  ASSERT_EQ(stat(folder_.PathOf("out.brl").c_str(), &before), 0);
  {
    OutputReplacement dropped = Replacement("out.brl");
    WriteText(dropped.NewFile(), "half a book");
  }
  EXPECT_EQ(folder_.Read("out.brl"), "old book");
  EXPECT_EQ(Names(), std::set<std::string>{"out.brl"});

  OutputReplacement replacement = Replacement("out.brl");
  WriteText(replacement.NewFile(), "new book");
  EXPECT_EQ(folder_.Read("out.brl"), "old book");
  EXPECT_EQ(Mode("out.brl") & 07777, 0454u);
  ASSERT_EQ(replacement.Commit(), ErrorCode::kSuccess);
  EXPECT_EQ(folder_.Read("out.brl"), "new book");
  EXPECT_EQ(Names(), std::set<std::string>{"out.brl"});
  struct stat after {};
  ASSERT_EQ(stat(folder_.PathOf("out.brl").c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0654u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  // Committed once: there is nothing left to commit.
  EXPECT_EQ(replacement.Commit(), ErrorCode::kInvalidParameter);
}

// A new name's new file is hidden under a name of this program's until
// Commit, so that a second run on the same name finds it held and fails.
TEST_F(OutputReplacementTest, ANewNameAppearsOnlyAtCommit) {
  const auto only_new_file = [&] {
    const std::set<std::string> names = Names();
    return names.size() == 1 &&
           common::IsReplacementName<char>(*names.begin(), std::string_view("new.brl"));
  };
  {
    OutputReplacement dropped = Replacement("new.brl");
    WriteText(dropped.NewFile(), "half");
    EXPECT_TRUE(only_new_file());
  }
  EXPECT_TRUE(Names().empty());
  OutputReplacement replacement = Replacement("new.brl");
  WriteText(replacement.NewFile(), "book");
  EXPECT_TRUE(only_new_file());
  WritableOutput second;
  EXPECT_EQ(Ready("new.brl", second), ErrorCode::kLockViolation);
  EXPECT_TRUE(only_new_file());
  ASSERT_EQ(replacement.Commit(), ErrorCode::kSuccess);
  EXPECT_EQ(Names(), std::set<std::string>{"new.brl"});
  EXPECT_EQ(folder_.Read("new.brl"), "book");
}

// A second run on the same output cannot start, and a name that another file
// has taken meanwhile is not replaced.
TEST_F(OutputReplacementTest, AnotherRunOrAnotherFileKeepsTheOutput) {
  folder_.Write("out.brl", "old");
  OutputReplacement first = Replacement("out.brl");
  WritableOutput second;
  EXPECT_EQ(Ready("out.brl", second), ErrorCode::kLockViolation);

  fs::rename(folder_.PathOf("out.brl"), folder_.PathOf("old.brl"));
  folder_.Write("out.brl", "someone else's");
  WriteText(first.NewFile(), "new");
  EXPECT_EQ(first.Commit(), ErrorCode::kSharingViolation);
  EXPECT_EQ(folder_.Read("out.brl"), "someone else's");
  EXPECT_EQ(folder_.Read("old.brl"), "old");

  OutputReplacement missing = Replacement("new.brl");
  folder_.Write("new.brl", "made meanwhile");
  EXPECT_EQ(missing.Commit(), ErrorCode::kSharingViolation);
  EXPECT_EQ(folder_.Read("new.brl"), "made meanwhile");
}

// Through a link, the link's target is replaced in its own folder and the
// link stays a link; a file with several hard links is written in place, so
// that every name keeps reaching the new book.
TEST_F(OutputReplacementTest, LinksAreKept) {
  fs::create_directory(folder_.PathOf("sub"));
  folder_.Write("sub/target.brl", "old");
  fs::create_symlink("sub/target.brl", folder_.PathOf("link.brl"));
  OutputReplacement replacement = Replacement("link.brl");
  WriteText(replacement.NewFile(), "new");
  ASSERT_EQ(replacement.Commit(), ErrorCode::kSuccess);
  EXPECT_TRUE(fs::is_symlink(folder_.PathOf("link.brl")));
  EXPECT_EQ(folder_.Read("sub/target.brl"), "new");
  EXPECT_EQ(Names("sub"), std::set<std::string>{"target.brl"});

  fs::create_hard_link(folder_.PathOf("sub/target.brl"), folder_.PathOf("other name.brl"));
  WritableOutput output;
  ASSERT_EQ(Ready("other name.brl", output), ErrorCode::kSuccess);
  ASSERT_TRUE(std::holds_alternative<File>(output));
  File& file = std::get<File>(output);
  EXPECT_FALSE(file.IsStream());
  ASSERT_EQ(file.Truncate(0), ErrorCode::kSuccess);
  WriteText(file, "in place");
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_EQ(folder_.Read("sub/target.brl"), "in place");
}

// What an earlier run left for this output is removed; another output's, a
// name like it that is no new file of ours, and a link or a folder under
// such a name stay. A new file that a live run holds stays too, and tells
// that the output is being saved: it is removed once that run has gone.
TEST_F(OutputReplacementTest, OnlyLeftoversOfThisOutputAreRemoved) {
  folder_.Write("out.brl", "old");
  const std::string stale = ".out.brl.seitentausch-0123456789abcdef";
  const std::string live = ".out.brl.seitentausch-00000000000000ff";
  const std::string link = ".out.brl.seitentausch-0000000000000001";
  const std::string folder = ".out.brl.seitentausch-0000000000000002";
  std::set<std::string> kept = {"out.brl", live, link, folder};
  for (const std::string name :
       {".other.brl.seitentausch-0123456789abcdef", ".out.brl.seitentausch-0123456789ABCDEF",
        ".out.brl.seitentausch-0123456789abcde", "out.brl.seitentausch-0123456789abcdef",
        live.c_str(), stale.c_str()}) {
    folder_.Write(name, "x");
    if (name != stale) kept.insert(name);
  }
  fs::create_symlink("out.brl", folder_.PathOf(link));
  fs::create_directory(folder_.PathOf(folder));
  const int holder = open(folder_.PathOf(live).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  WritableOutput while_held;
  EXPECT_EQ(Ready("out.brl", while_held), ErrorCode::kLockViolation);
  EXPECT_EQ(Names(), kept);

  close(holder);
  kept.erase(live);
  OutputReplacement replacement = Replacement("out.brl");
  EXPECT_EQ(Names(), kept);
  WriteText(replacement.NewFile(), "new");
  ASSERT_EQ(replacement.Commit(), ErrorCode::kSuccess);
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(folder_.Read("out.brl"), "new");
}

// A file that grants access by an access control list is written in place:
// a new file would not carry the list over.
TEST_F(OutputReplacementTest, AFileWithAnAccessListIsWrittenInPlace) {
  folder_.Write("out.brl", "old");
  // The list in the system's form: its version, then entries of a tag, the
  // rights and an id: the owner, user 4711, the group, the mask, the others.
  struct Entry {
    std::uint16_t tag, rights;
    std::uint32_t id;
  };
  struct {
    std::uint32_t version = 2;
    Entry entries[5] = {
        {0x01, 6, ~0u}, {0x02, 4, 4711}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 4, ~0u}};
  } list;
  if (setxattr(folder_.PathOf("out.brl").c_str(), "system.posix_acl_access", &list, sizeof list,
               0) != 0) {
    GTEST_SKIP() << "the file system keeps no access control lists";
  }
  WritableOutput output;
  ASSERT_EQ(Ready("out.brl", output), ErrorCode::kSuccess);
  EXPECT_TRUE(std::holds_alternative<File>(output));
}

// A folder where no new file can be made: an existing output is written in
// place, as the design writes it; a missing one cannot be made.
TEST_F(OutputReplacementTest, AFolderThatTakesNoNewFileIsWrittenInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "root makes files in any folder";
  fs::create_directory(folder_.PathOf("closed"));
  folder_.Write("closed/out.brl", "old");
  ASSERT_EQ(chmod(folder_.PathOf("closed").c_str(), 0555), 0);
  WritableOutput output;
  EXPECT_EQ(Ready("closed/out.brl", output), ErrorCode::kSuccess);
  EXPECT_TRUE(std::holds_alternative<File>(output));
  WritableOutput missing;
  EXPECT_EQ(Ready("closed/new.brl", missing), ErrorCode::kAccessDenied);
  ASSERT_EQ(chmod(folder_.PathOf("closed").c_str(), 0755), 0);
  EXPECT_EQ(Names("closed"), std::set<std::string>{"out.brl"});
}

}  // namespace
}  // namespace platform
