/*
 * Tests the temporary folder's life from creation to removal, the round trip of bytes through its
 * files, and the conversion of names to the program's text.
 */
#include "testing/temp_folder.h"

#include <filesystem>

namespace test_support {
namespace {

namespace fs = std::filesystem;

TEST(TempFolderTest, AFreshFolderOfItsOwnRemovedWithAllItHolds) {
  // Declared outside the block so that the path outlives both folders and can be checked after
  // their destructors ran.
  fs::path kept;
  {
    TempFolder first;
    TempFolder second;
    kept = first.Folder();
    EXPECT_TRUE(fs::is_directory(first.Folder()));
    EXPECT_NE(first.Folder(), second.Folder());
    EXPECT_NE(first.Folder().filename().string().find("AFreshFolderOfItsOwn"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(first.Folder()));

    first.Write("read-only.brl", "x");
    fs::permissions(first.PathOf("read-only.brl"), fs::perms::owner_read);
    fs::create_directory(first.PathOf("sub"));
    // The file has to be written before the next step takes the write permission from its folder.
    first.Write("sub/in.brl", "y");
    fs::permissions(first.PathOf("sub"), fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(TempFolderTest, FilesWrittenReadBack) {
  TempFolder folder;
  // The size is given because the NUL would otherwise end the string after "a". CR, LF and 0xFF
  // would reveal a translation in text mode.
  const std::string bytes("a\0\r\n\xFF", 5);
  EXPECT_EQ(folder.Write("in.brl", bytes), folder.NameOf("in.brl"));
  EXPECT_TRUE(folder.Exists("in.brl"));
  EXPECT_FALSE(folder.Exists("missing.brl"));
  EXPECT_EQ(folder.Read("in.brl"), bytes);
  EXPECT_EQ(folder.Read("missing.brl"), "");
  EXPECT_EQ(fs::path(folder.NameOf("in.brl")), folder.PathOf("in.brl"));
}

TEST(TempFolderTest, NamesAsTheProgramTakesThem) {
  TempFolder folder;
  const platform::Text name = folder.NameOf("d\xC3\xBC.brl");
  // The two UTF-8 bytes C3 BC become one unit, so the name is 6 units long.
  EXPECT_EQ(name.substr(name.size() - 6), u"d\u00FC.brl");
#if !defined(_WIN32)
  // A byte that is not UTF-8 is kept, as the program keeps it.
  const platform::Text kept = folder.NameOf("caf\xE9.brl");
  // The byte E9 is kept as DC00 + E9 = DCE9.
  EXPECT_EQ(kept.substr(kept.size() - 8), u"caf\xDCE9.brl");
  EXPECT_EQ(folder.PathOf("caf\xE9.brl").filename().native(), "caf\xE9.brl");
#endif
}

}  // namespace
}  // namespace test_support
