// Full-path expansion: the folder as the system resolves it, else the text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

// Folders that do not exist: the expansion goes by the text alone
// (LexicallyNormalPath, whose cases are its own test's), from the current
// directory for a relative name.
TEST(PosixFullPathTest, MissingFoldersGoByTheText) {
  const Text here(std::filesystem::current_path().u16string());
  const struct {
    Text name;
    Text expansion;
  } cases[] = {
      {u"/a/./b//../c.brl", u"/a/c.brl"},
      {u"c.brl", here + u"/c.brl"},
      {u"./c.brl", here + u"/c.brl"},
      {u"sub/../c.brl", here + u"/c.brl"},
      {u".", here},
      {u"sub/", here + u"/sub/"},
      {u"", u""},
      {Text(u"a\0b", 3), u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullPathName(c.name), c.expansion) << testing::PrintToString(c.name);
  }
}

TEST(PosixFullPathTest, TheFolderIsResolvedAsTheSystemResolvesIt) {
  test_support::TempFolder folder;
  ASSERT_EQ(mkdir(folder.PathOf("real").c_str(), 0777), 0);
  ASSERT_EQ(mkdir(folder.PathOf("real/sub").c_str(), 0777), 0);
  ASSERT_EQ(symlink("real/sub", folder.PathOf("L").c_str()), 0);
  folder.Write("file.brl", "x");
  const Text base(std::filesystem::canonical(folder.Folder()).u16string());
  const struct {
    const char* name;
    Text expansion;
  } cases[] = {
      {"L/../out.brl", base + u"/real/out.brl"},  // ".." of the link's target
      {"L/x.brl", base + u"/real/sub/x.brl"},
      {"L/..", base + u"/real"},
      {"L/", base + u"/real/sub/"},
      {"L", base + u"/L"},  // the last name is not resolved
      {"real/./sub//x.brl", base + u"/real/sub/x.brl"},
      {"real/sub/../../file.brl", base + u"/file.brl"},
      // Where the folder does not exist, by the text alone.
      {"missing/../x.brl", base + u"/x.brl"},
      {"L/../missing/../x.brl", base + u"/x.brl"},
      {"file.brl/../x.brl", base + u"/x.brl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullPathName(folder.NameOf(c.name)), c.expansion) << c.name;
  }

  // A relative name starts from the current directory, links and all.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.PathOf("L"));
  const Text relative = FullPathName(u"../out.brl");
  std::filesystem::current_path(before);
  EXPECT_EQ(relative, base + u"/real/out.brl");
}

}  // namespace
}  // namespace platform
