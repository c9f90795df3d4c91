// The Windows side of the file services: share modes, attributes, links,
// long paths and large files.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/win32/system.h"
#include "testing/temp_folder.h"

namespace platform::win32 {
namespace {

class Win32FilesTest : public test_support::TempFolderTest {
 protected:
  static const wchar_t* W(const Text& text) { return Wide(text.c_str()); }
};

TEST_F(Win32FilesTest, ExistenceFollowsTheAttributes) {
  const Text hidden = Write("hidden.brl", "x");
  ASSERT_TRUE(::SetFileAttributesW(
      W(hidden), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(FileExists(hidden));
  EXPECT_FALSE(FileExists(NameOf("missing\\file.brl")));
  // A W function would stop at the NUL and find the file before it.
  EXPECT_FALSE(FileExists(hidden + u'\0' + u"more"));
}

TEST_F(Win32FilesTest, AFileHeldWithoutSharingStillExists) {
  const Text name = Write("held.brl", "x");
  File held;
  ASSERT_EQ(held.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSuccess);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(FileSizeAt(name), 1);
  EXPECT_TRUE(IdentityOf(name).has_value());
}

TEST_F(Win32FilesTest, EachOpenGrantsTheSharingOfItsUse) {
  const Text name = Write("shared.brl", "x");
  {
    File reader;
    ASSERT_EQ(reader.Open(name, File::Mode::kReadShared), ErrorCode::kSuccess);
    File second_reader;
    EXPECT_EQ(second_reader.Open(name, File::Mode::kReadShared), ErrorCode::kSuccess);
    File saver;
    EXPECT_EQ(saver.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSharingViolation);
  }
  File saver;
  ASSERT_EQ(saver.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSuccess);
  File reader;
  EXPECT_EQ(reader.Open(name, File::Mode::kReadShared), ErrorCode::kSharingViolation);
}

TEST_F(Win32FilesTest, MakeReplaceableLetsTheSaveReplaceAProtectedFile) {
  const Text name = Write("protected.brl", "old");
  ASSERT_TRUE(::SetFileAttributesW(
      W(name), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  constexpr DWORD kProtection =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_NE(::GetFileAttributesW(W(name)) & kProtection, 0u);
  // Windows refuses to write a read-only file (Wine run as root does not).
  MakeReplaceable(name);
  EXPECT_EQ(::GetFileAttributesW(W(name)) & kProtection, 0u);
  File file;
  ASSERT_EQ(file.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSuccess);
  EXPECT_EQ(file.Truncate(0), ErrorCode::kSuccess);
  FileStamp stamp;
  EXPECT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  EXPECT_EQ(stamp.size, 0);
  MakeReplaceable(NameOf("missing.brl"));  // nothing to do, and no harm
  EXPECT_FALSE(FileExists(NameOf("missing.brl")));
}

TEST_F(Win32FilesTest, IdentityTellsTheSameFileByAnotherRoute) {
  const Text file = Write("file.brl", "x");
  const Text hard_link = NameOf("hard.brl");
  ASSERT_TRUE(::CreateHardLinkW(W(hard_link), W(file), nullptr));

  const auto identity = IdentityOf(file);
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(IdentityOf(hard_link), identity);
  EXPECT_EQ(IdentityOf(UpperCase(file)), identity);
}

TEST_F(Win32FilesTest, FullPathNameIsNotLimitedTo260CodeUnits) {
  const Text relative = u"..\\" + Text(300, u'x') + u".brl";
  const Text full = FullPathName(relative);
  ASSERT_GT(full.size(), relative.size());
  const Text name = relative.substr(3);
  EXPECT_EQ(full.substr(full.size() - name.size() - 1), u"\\" + name);
  EXPECT_EQ(full.find(u".."), Text::npos);
}

TEST_F(Win32FilesTest, SizesAndReadsUse64BitPositions) {
  const Text name = Write("large.brl", "");
  constexpr std::int64_t kBeyond4GiB = (std::int64_t{1} << 32) + 5;
  {
    File file;
    ASSERT_EQ(file.Open(name, File::Mode::kWriteExclusive), ErrorCode::kSuccess);
    ASSERT_EQ(file.Truncate(kBeyond4GiB), ErrorCode::kSuccess);  // sparse where the file system can
    const std::string_view end[] = {"end"};
    ASSERT_EQ(file.WriteAll(end), ErrorCode::kSuccess);
  }
  EXPECT_EQ(FileSizeAt(name), kBeyond4GiB + 3);
  File file;
  ASSERT_EQ(file.Open(name, File::Mode::kReadShared), ErrorCode::kSuccess);
  FileStamp stamp;
  EXPECT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  EXPECT_EQ(stamp.size, kBeyond4GiB + 3);
  char bytes[8] = {};
  std::size_t done = 0;
  EXPECT_EQ(file.ReadAt(kBeyond4GiB + 1, bytes, sizeof bytes, done), ErrorCode::kSuccess);
  EXPECT_EQ(std::string(bytes, done), "nd");
}

}  // namespace
}  // namespace platform::win32
