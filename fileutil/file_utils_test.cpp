/*
 * Checks the size lookup and the two-byte cut on real files in a temporary folder. The fixture
 * writes a file, turns its path into the text type the functions take, and reads the bytes back in
 * binary mode, so that line breaks are compared as stored. Where the cut must refuse, the tests
 * also check that the file or folder is still as it was.
 */
#include "fileutil/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/temp_folder_for_test.h"

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public TempFolderTest {
 protected:
  // The path of a file in the folder, written with `bytes` unless it is nullptr.
  fs::path File(const char* name, const std::string* bytes = nullptr) {
    const fs::path path = PathOf(name);
    // Opening truncates, so a name used again, as in the table of cuts, keeps nothing of the
    // earlier bytes.
    if (bytes != nullptr) std::ofstream(path, std::ios::binary) << *bytes;
    return path;
  }
  fs::path File(const char* name, const std::string& bytes) { return File(name, &bytes); }

  static platform::Text Name(const fs::path& path) {
    const std::string narrow = path.string();  // the test folders are ASCII
    return platform::Text(narrow.begin(), narrow.end());
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FileUtilsTest, FileSizeByNameGivesTheSizeOrMinusOne) {
  EXPECT_EQ(FileSizeByName(Name(File("missing"))), -1);
  EXPECT_EQ(FileSizeByName(Name(File("empty", ""))), 0);
  EXPECT_EQ(FileSizeByName(Name(File("three", "abc"))), 3);
  EXPECT_EQ(FileSizeByName(u""), -1);
}

TEST_F(FileUtilsTest, FileSizeByNameExpandsRelativeNames) {
  File("relative", "12345");
  const fs::path before = fs::current_path();
  fs::current_path(Folder());
  // The test makes no folder sub, so the name leads to the file only once its .. is resolved as
  // text.
  const std::int64_t size = FileSizeByName(u"./sub/../relative");
  fs::current_path(before);
  EXPECT_EQ(size, 5);
}

TEST_F(FileUtilsTest, CutTrailingLineBreakTakesTheLastTwoBytes) {
  struct Case {
    const char* bytes;
    bool cut;
    const char* left;
  };
  const Case cases[] = {
      {"", false, ""},
      {"x", false, "x"},
      {"\r\n", true, ""},
      {"line\r\n", true, "line"},
      {"a\r\nb\r\n", true, "a\r\nb"},
      {"no break", true, "no bre"},  // whatever the last two bytes hold, they go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const fs::path path = File("file", c.bytes);
    EXPECT_EQ(CutTrailingLineBreak(Name(path)), c.cut);
    EXPECT_EQ(Contents(path), c.left);
  }
}

TEST_F(FileUtilsTest, CutTrailingLineBreakOfAMissingFileCreatesNone) {
  const fs::path path = File("missing");
  EXPECT_FALSE(CutTrailingLineBreak(Name(path)));
  // An open that creates what it does not find would leave an empty file here.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileUtilsTest, CutTrailingLineBreakLeavesAFileItCannotWrite) {
  const fs::path path = File("read-only", "text\r\n");
  fs::permissions(path, fs::perms::owner_read);
  // Permissions do not bind every account, root on POSIX systems for one, so a trial open tells
  // whether the test can show anything. Append mode keeps the contents.
  const bool writable_anyway = static_cast<bool>(std::ofstream(path, std::ios::app));
  const bool cut = !writable_anyway && CutTrailingLineBreak(Name(path));
  // Writable again, so that the folder can be removed on every platform.
  fs::permissions(path, fs::perms::owner_all);
  if (writable_anyway) GTEST_SKIP() << "read-only files are writable here";
  EXPECT_FALSE(cut);
  EXPECT_EQ(Contents(path), "text\r\n");
}

TEST_F(FileUtilsTest, CutTrailingLineBreakLeavesAFolderAlone) {
  fs::create_directories(PathOf("folder"));
  // The size lookup finds directories too, so a folder may get past the size check and must then
  // fail at a later step.
  EXPECT_FALSE(CutTrailingLineBreak(Name(PathOf("folder"))));
  EXPECT_TRUE(fs::is_directory(PathOf("folder")));
}

// Sizes past 2 GiB and 4 GiB, in sparse files that take no space on disk.
TEST_F(FileUtilsTest, LargeFilesHaveTheirFullSizeAndCanBeCut) {
  const fs::path path = File("large", "");
  constexpr std::int64_t kOver4GiB = (std::int64_t{1} << 32) + 7;
  // The cut leaves exactly 2147483648 bytes, one more than a signed 32-bit number holds.
  constexpr std::int64_t kOver2GiB = (std::int64_t{1} << 31) + 2;
  std::error_code error;
  fs::resize_file(path, kOver4GiB, error);
  if (error) GTEST_SKIP() << "no room for a sparse file: " << error.message();
  EXPECT_EQ(FileSizeByName(Name(path)), kOver4GiB);

  fs::resize_file(path, kOver2GiB);
  EXPECT_TRUE(CutTrailingLineBreak(Name(path)));
  EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(kOver2GiB - 2));
}

}  // namespace
