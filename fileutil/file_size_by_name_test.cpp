/*
 * Checks the size lookup against real files in a temporary folder: missing, empty, short, named
 * relatively and too large for 32 bits. The fixture writes the files and turns their paths into
 * the text type the lookup takes.
 */
#include "fileutil/file_size_by_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class FileSizeByNameTest : public TempFolderTest {
 protected:
  // The path of a file in the folder, written with `bytes` unless it is nullptr.
  fs::path File(const char* name, const std::string* bytes = nullptr) {
    const fs::path path = PathOf(name);
    // The unnamed stream closes at the end of the statement, so the bytes are written out before a
    // size is asked for.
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

TEST_F(FileSizeByNameTest, FileSizeByNameGivesTheSizeOrMinusOne) {
  EXPECT_EQ(FileSizeByName(Name(File("missing"))), -1);
  EXPECT_EQ(FileSizeByName(Name(File("empty", ""))), 0);
  EXPECT_EQ(FileSizeByName(Name(File("three", "abc"))), 3);
  EXPECT_EQ(FileSizeByName(u""), -1);
}

TEST_F(FileSizeByNameTest, FileSizeByNameExpandsRelativeNames) {
  File("relative", "12345");
  const fs::path before = fs::current_path();
  fs::current_path(Folder());
  // The test makes no folder sub, so the .. has to be resolved in the name itself.
  const std::int64_t size = FileSizeByName(u"./sub/../relative");
  // The working folder belongs to the whole process, so it is put back before the check.
  fs::current_path(before);
  EXPECT_EQ(size, 5);
}

// Sizes past 4 GiB, in a sparse file that takes no space on disk.
TEST_F(FileSizeByNameTest, LargeFilesHaveTheirFullSize) {
  const fs::path path = File("large", "");
  // This is 4294967303; cut down to 32 bits it would read as 7.
  constexpr std::int64_t kOver4GiB = (std::int64_t{1} << 32) + 7;
  std::error_code error;
  fs::resize_file(path, kOver4GiB, error);
  if (error) GTEST_SKIP() << "no room for a sparse file: " << error.message();
  EXPECT_EQ(FileSizeByName(Name(path)), kOver4GiB);
}

}  // namespace
