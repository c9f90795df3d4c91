// Tables found by name in their folders, with their includes, and the
// folders of this system.
#include "tables/table_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tables/broken_table.h"
#include "tables/table_folders.h"
#include "testing/temp_folder.h"

namespace tables {
namespace {

using platform::Text;

class TableLibraryTest : public test_support::TempFolderTest {
 protected:
  // Both folders exist before a test writes into them; Library looks in "first" before "second".
  TableLibraryTest() {
    std::filesystem::create_directory(PathOf("first"));
    std::filesystem::create_directory(PathOf("second"));
  }
  TableLibrary Library() const { return TableLibrary({NameOf("first"), NameOf("second")}); }

  // The fault that reading `name` meets.
  std::optional<BrokenTable> FaultOf(platform::TextView name) const {
    // Only BrokenTable is caught, so another exception still fails the test. A table that reads
    // well, or is not found, gives nothing.
    try {
      Library().Read(name);
    } catch (const BrokenTable& broken) {
      return broken;
    }
    return std::nullopt;
  }
};

TEST_F(TableLibraryTest, ReadsATableByItsNameFromTheFirstFolderThatHasIt) {
  // The two files named six differ in their dots, so the cell tells which folder was used: dot 1
  // is 0x01, dot 2 would be 0x02. The name eight exists only in the second folder.
  Write("first/six.dis", "display a 1\n");
  Write("second/six.dis", "display a 2\n");
  Write("second/eight.dis", "display a 7\n");
  const auto six = Library().Read(u"six");
  ASSERT_TRUE(six.has_value());
  EXPECT_EQ(six->DotsOf(U'a'), Dots{0x01});
  const auto eight = Library().Read(u"eight");
  ASSERT_TRUE(eight.has_value());
  EXPECT_EQ(eight->DotsOf(U'a'), Dots{0x40});
}

TEST_F(TableLibraryTest, ANameThatIsNoTableNameIsNoTable) {
  Write("first/six.dis", "display a 1\n");
  Write("first/.hidden.dis", "display a 1\n");
  // The files that "a/b" and "../x" would reach do exist, so these names fail because of their
  // form and not for want of a file.
  std::filesystem::create_directory(PathOf("first/a"));
  Write("first/a/b.dis", "display a 1\n");
  Write("x.dis", "display a 1\n");
  for (const platform::TextView name :
       {u"", u"missing", u"six.dis", u"../x", u"a/b", u"a\\b", u".hidden", u"six ", u"sïx"}) {
    EXPECT_FALSE(Library().Read(name).has_value()) << std::string(name.begin(), name.end());
  }
}

TEST_F(TableLibraryTest, IncludesStandWhereTheirLineStands) {
  // An include is looked for beside the file that includes it, then in the
  // folders; the first line for a character counts.
  Write("second/top.dis", "display a 1\ninclude beside.dis\ninclude elsewhere.dis\n");
  Write("second/beside.dis", "display a 2\ndisplay b 12\n");
  // Dot 3 would show up as the cell 0x04, which tells below whether this file was used.
  Write("first/beside.dis", "display b 3\n");
  Write("first/elsewhere.dis", "display c 14\ndisplay b 4\n");
  const auto table = Library().Read(u"top");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->DotsOf(U'a'), Dots{0x01});
  EXPECT_EQ(table->DotsOf(U'b'), Dots{0x03});
  // No elsewhere.dis lies beside top.dis, so the search goes on to the folders and finds it in
  // "first". Dots 1 and 4 give 0x01 + 0x08 = 0x09.
  EXPECT_EQ(table->DotsOf(U'c'), Dots{0x09});
  // "display b 4" comes too late to say how 'b' reads, but no earlier line took the cell 0x08, so
  // it still decides what is written there.
  EXPECT_EQ(table->CharacterOf(0x08), U'b');
  // The file beside the including one hides the folders' file of its name.
  EXPECT_EQ(table->CharacterOf(0x04), std::nullopt);
}

TEST_F(TableLibraryTest, ABrokenTableIsAFailureThatNamesItsFileAndLine) {
  Write("first/bad.dis", "display a 1\ndisplay a 9 8\ndisplay b x\n");
  Write("first/outer.dis", "# outer\ninclude bad.dis\n");
  Write("first/lost.dis", "display a 1\ninclude nowhere.dis\n");
  // The two files take turns, cycle.dis at the even depths and loop.dis at the odd ones. That the
  // fault is expected in cycle.dis thus depends on kDeepestInclude being even.
  Write("first/cycle.dis", "include loop.dis\n");
  Write("first/loop.dis", "include cycle.dis\n");
  Write("first/large.dis", std::string(kLargestTableFile + 1, '#'));
  Write("first/latin.dis", "display \xE4 345\n");
  struct Case {
    platform::TextView name;
    TableFault fault;
    platform::TextView file;  // in the folder "first"
    std::size_t line;
  };
  const Case cases[] = {
      {u"bad", TableFault::kBadLine, u"bad.dis", 3},
      {u"outer", TableFault::kBadLine, u"bad.dis", 3},
      {u"lost", TableFault::kMissingInclude, u"lost.dis", 2},
      {u"cycle", TableFault::kIncludesTooDeep, u"cycle.dis", 1},
      {u"large", TableFault::kTooLarge, u"large.dis", 0},
      {u"latin", TableFault::kNotUtf8, u"latin.dis", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    const auto fault = FaultOf(c.name);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->fault(), c.fault);
    EXPECT_EQ(fault->line(), c.line);
    EXPECT_EQ(fault->file(), PathInFolder(NameOf("first"), c.file));
  }
  // A table just below the limit is read.
  Write("first/full.dis", std::string(kLargestTableFile, '#'));
  // The file is one long comment line, so it makes a table without rules, which is still a table.
  EXPECT_TRUE(Library().Read(u"full").has_value());
}

TEST_F(TableLibraryTest, NamesEveryTableOnceInOrder) {
  Write("first/zz.dis", "");
  Write("first/de-de.dis", "");
  Write("first/notes.txt", "");
  Write("first/.hidden.dis", "");
  Write("first/two words.dis", "");
  // A folder whose name ends like a table's must not be listed, since only regular files count.
  std::filesystem::create_directory(PathOf("first/folder.dis"));
  Write("second/de-de.dis", "");
  Write("second/a_b.1.dis", "");
  // Empty files are named too, as Names looks at file names and never at contents. The dot within
  // "a_b.1" stays; only the ending goes.
  EXPECT_EQ(Library().Names(), (std::vector<Text>{u"a_b.1", u"de-de", u"zz"}));
  // A folder that is not there is passed over, not reported.
  EXPECT_TRUE(TableLibrary({NameOf("missing")}).Names().empty());
}

TEST(TableFoldersTest, TheTablePathNamesFoldersPartedByCommas) {
  // The empty part between the two commas is dropped, while the slash at the end of "d/" is kept
  // as given.
  EXPECT_EQ(FoldersOfTablePath(u"/a/b,/c,,d/"), (std::vector<Text>{u"/a/b", u"/c", u"d/"}));
  EXPECT_TRUE(FoldersOfTablePath(u"").empty());
  EXPECT_TRUE(FoldersOfTablePath(u",").empty());
}

TEST(TableFoldersTest, TheInstalledFolderComesLast) {
  // The environment of the test run may name further folders, so only the last entry is certain.
  const std::vector<Text> folders = TableLibrary::SystemFolders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.back(), InstalledTableFolder());
#if defined(_WIN32)
  // Windows: "tabellen" beside the program.
  const Text program = platform::ExecutablePath();
  EXPECT_EQ(InstalledTableFolder(),
            program.substr(0, platform::FileNameStart(program)) + u"tabellen");
#else
  EXPECT_EQ(InstalledTableFolder(), u"/usr/share/liblouis/tables");
#endif
}

}  // namespace
}  // namespace tables
