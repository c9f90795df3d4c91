// Files and names: opening, reading, writing, cutting, and what the system
// knows of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/temp_folder_for_test.h"

namespace {

namespace fs = std::filesystem;
using platform::File;
using platform::Text;

class FilesTest : public TempFolderTest {
 protected:
  // Everything a file opened for reading holds, read in small steps.
  static std::string ReadAll(File& file) {
    std::string bytes;
    char buffer[3];
    for (;;) {
      std::size_t done = 0;
      EXPECT_EQ(file.Read(buffer, sizeof buffer, done), platform::kSuccess);
      if (done == 0) return bytes;
      bytes.append(buffer, done);
    }
  }
};

TEST_F(FilesTest, WrittenBytesReadBack) {
  const std::string bytes("line\r\n\0\xFF\x0C end", 14);
  File file;
  ASSERT_EQ(file.Open(NameOf("out.brl"), File::Mode::kCreateExclusive), platform::kSuccess);
  std::size_t done = 0;
  EXPECT_EQ(file.Write(bytes.data(), bytes.size(), done), platform::kSuccess);
  EXPECT_EQ(done, bytes.size());
  EXPECT_EQ(file.Close(), platform::kSuccess);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Close(), platform::kSuccess);  // closing again does nothing

  ASSERT_EQ(file.Open(NameOf("out.brl"), File::Mode::kReadShared), platform::kSuccess);
  std::int64_t size = 0;
  EXPECT_EQ(file.Size(size), platform::kSuccess);
  EXPECT_EQ(size, static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(ReadAll(file), bytes);
}

TEST_F(FilesTest, ReadersShareAFileButCannotWriteIt) {
  Write("in.brl", "abc");
  File first, second;
  ASSERT_EQ(first.Open(NameOf("in.brl"), File::Mode::kReadShared), platform::kSuccess);
  ASSERT_EQ(second.Open(NameOf("in.brl"), File::Mode::kReadShared), platform::kSuccess);
  EXPECT_EQ(ReadAll(second), "abc");
  std::size_t done = 0;
  EXPECT_NE(first.Write("x", 1, done), platform::kSuccess);
  EXPECT_EQ(done, 0u);
}

TEST_F(FilesTest, CreateEmptiesAnExistingFile) {
  Write("out.brl", "old contents");
  File file;
  ASSERT_EQ(file.Open(NameOf("out.brl"), File::Mode::kCreateExclusive), platform::kSuccess);
  std::int64_t size = -1;
  EXPECT_EQ(file.Size(size), platform::kSuccess);
  EXPECT_EQ(size, 0);
  std::size_t done = 0;
  EXPECT_EQ(file.Write("new", 3, done), platform::kSuccess);
  EXPECT_EQ(file.Close(), platform::kSuccess);
  EXPECT_EQ(Read("out.brl"), "new");
}

TEST_F(FilesTest, TruncateCutsAnExistingFileAtThePosition) {
  Write("out.brl", "page\r\n");
  File file;
  ASSERT_EQ(file.Open(NameOf("out.brl"), File::Mode::kUpdateExclusive), platform::kSuccess);
  std::int64_t size = 0;
  ASSERT_EQ(file.Size(size), platform::kSuccess);
  ASSERT_EQ(size, 6);
  EXPECT_EQ(file.Truncate(size - 2), platform::kSuccess);
  EXPECT_EQ(file.Size(size), platform::kSuccess);
  EXPECT_EQ(size, 4);
  std::size_t done = 0;
  EXPECT_EQ(file.Write("!", 1, done), platform::kSuccess);  // the position is the new end
  EXPECT_EQ(file.Close(), platform::kSuccess);
  EXPECT_EQ(Read("out.brl"), "page!");
}

TEST_F(FilesTest, OpenFailures) {
  fs::create_directory(PathOf("folder"));
  const struct {
    const char* name;
    File::Mode mode;
    platform::ErrorCode error;
  } cases[] = {
      {"missing.brl", File::Mode::kReadShared, platform::kFileNotFound},
      {"missing.brl", File::Mode::kUpdateExclusive, platform::kFileNotFound},
      {"no folder/in.brl", File::Mode::kReadShared, platform::kPathNotFound},
      {"no folder/out.brl", File::Mode::kCreateExclusive, platform::kPathNotFound},
      {"folder", File::Mode::kReadShared, platform::kAccessDenied},
      {"folder", File::Mode::kCreateExclusive, platform::kAccessDenied},
      {"folder", File::Mode::kUpdateExclusive, platform::kAccessDenied},
  };
  for (const auto& c : cases) {
    File file;
    EXPECT_EQ(file.Open(NameOf(c.name), c.mode), c.error)
        << c.name << " mode " << static_cast<int>(c.mode);
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_FALSE(fs::exists(PathOf("no folder")));
}

TEST_F(FilesTest, MovingHandsTheOpenFileOver) {
  Write("in.brl", "moved");
  File first;
  ASSERT_EQ(first.Open(NameOf("in.brl"), File::Mode::kReadShared), platform::kSuccess);
  File second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  File third;
  third = std::move(second);
  EXPECT_FALSE(second.IsOpen());
  ASSERT_TRUE(third.IsOpen());
  EXPECT_EQ(ReadAll(third), "moved");
}

TEST_F(FilesTest, FileExistsForFilesOnly) {
  Write("in.brl", "x");
  fs::create_directory(PathOf("folder"));
  EXPECT_TRUE(platform::FileExists(NameOf("in.brl")));
  EXPECT_FALSE(platform::FileExists(NameOf("folder")));
  EXPECT_FALSE(platform::FileExists(NameOf("missing.brl")));
  EXPECT_FALSE(platform::FileExists(u""));
}

TEST_F(FilesTest, FindFirstEntrySize) {
  Write("in.brl", "12345");
  Write("empty.brl", "");
  fs::create_directory(PathOf("folder"));
  EXPECT_EQ(platform::FindFirstEntrySize(NameOf("in.brl")), 5);
  EXPECT_EQ(platform::FindFirstEntrySize(NameOf("empty.brl")), 0);
  EXPECT_EQ(platform::FindFirstEntrySize(NameOf("folder")), 0);
  EXPECT_EQ(platform::FindFirstEntrySize(NameOf("missing.brl")), std::nullopt);
}

TEST_F(FilesTest, FullPathNameIsAbsolute) {
  const Text expected = (fs::current_path() / "name.brl").u16string();
  EXPECT_EQ(platform::FullPathName(u"name.brl"), expected);
  EXPECT_EQ(platform::FullPathName(u"./name.brl"), expected);
  EXPECT_EQ(platform::FullPathName(u"sub/../name.brl"), expected);
  EXPECT_EQ(platform::FullPathName(NameOf("name.brl")), NameOf("name.brl"));
  EXPECT_EQ(platform::FullPathName(u""), u"");
}

TEST_F(FilesTest, IdentityTellsWhetherTwoNamesReachOneFile) {
  Write("in.brl", "same");
  Write("other.brl", "same");
  fs::create_directory(PathOf("sub"));
  const auto in = platform::IdentityOf(NameOf("in.brl"));
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(platform::IdentityOf(NameOf("sub/../in.brl")), in);
  EXPECT_NE(platform::IdentityOf(NameOf("other.brl")), in);
  EXPECT_EQ(platform::IdentityOf(NameOf("missing.brl")), std::nullopt);
}

}  // namespace
