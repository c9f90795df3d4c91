// The Windows side of the file services: share modes, attributes, links,
// long paths and large files.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/platform.h"
#include "platform/win32/system.h"
#include "testing/output_file.h"
#include "testing/printers.h"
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
  ASSERT_EQ(test_support::OpenForWriting(held, name), ErrorCode::kSuccess);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(FileSizeAt(name), 1);
  EXPECT_TRUE(IdentityOf(name).has_value());
}

TEST_F(Win32FilesTest, EachOpenGrantsTheSharingOfItsUse) {
  const Text name = Write("shared.brl", "x");
  {
    File reader;
    ASSERT_EQ(reader.Open(name), ErrorCode::kSuccess);
    File second_reader;
    EXPECT_EQ(second_reader.Open(name), ErrorCode::kSuccess);
    ReachedOutput saver;
    EXPECT_EQ(saver.Open(name), ErrorCode::kSharingViolation);
  }
  File saver;
  ASSERT_EQ(test_support::OpenForWriting(saver, name), ErrorCode::kSuccess);
  File reader;
  EXPECT_EQ(reader.Open(name), ErrorCode::kSharingViolation);
}

// The protection goes only when the save makes the file writable, through
// the open file; a folder is not reached, and keeps its attributes.
TEST_F(Win32FilesTest, AProtectedFileLosesItsProtectionOnlyWhenMadeWritable) {
  const Text name = Write("protected.brl", "old");
  constexpr DWORD kProtection =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(::SetFileAttributesW(W(name), kProtection));
  ASSERT_NE(::GetFileAttributesW(W(name)) & kProtection, 0u);
  ReachedOutput reached;
  ASSERT_EQ(reached.Open(name), ErrorCode::kSuccess);
  EXPECT_FALSE(reached.IsStream());
  EXPECT_NE(::GetFileAttributesW(W(name)) & kProtection, 0u);
  File file;
  ASSERT_EQ(reached.MakeWritable(file), ErrorCode::kSuccess);
  EXPECT_EQ(::GetFileAttributesW(W(name)) & kProtection, 0u);
  EXPECT_EQ(file.Truncate(0), ErrorCode::kSuccess);
  FileStamp stamp;
  EXPECT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  EXPECT_EQ(stamp.size, 0);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);

  const Text folder = NameOf("ordner");
  ASSERT_TRUE(::CreateDirectoryW(W(folder), nullptr));
  ASSERT_TRUE(::SetFileAttributesW(W(folder), FILE_ATTRIBUTE_READONLY));
  const DWORD folder_attributes = ::GetFileAttributesW(W(folder));
  ReachedOutput folder_output;
  EXPECT_EQ(folder_output.Open(folder), ErrorCode::kAccessDenied);
  EXPECT_EQ(::GetFileAttributesW(W(folder)), folder_attributes);
}

// NUL is a device: reached, written as a stream, and never given attributes.
TEST_F(Win32FilesTest, NulIsAStream) {
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, u"NUL"), ErrorCode::kSuccess);
  EXPECT_TRUE(file.IsStream());
  const std::string_view book[] = {"book"};
  EXPECT_EQ(file.WriteAll(book), ErrorCode::kSuccess);
  EXPECT_EQ(IdentityOf(u"NUL"), std::nullopt);
}

// A pipe server that takes one client only, as spoolers do: asking the
// pipe's name for its identity must not take that one connection; the
// output's open connects once, and the server receives exactly the book.
TEST_F(Win32FilesTest, ANamedPipeIsConnectedOnce) {
  Text name = u"\\\\.\\pipe\\seitentausch-test-";
  for (const char c : std::to_string(::GetCurrentProcessId())) name.push_back(c);
  const UniqueHandle server(::CreateNamedPipeW(
      W(name), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 1 << 16, 0, nullptr));
  ASSERT_TRUE(server.IsValid());
  std::string received;
  int connections = 0;
  std::thread listener([&] {
    // A client that came, wrote and went before the wait began still left
    // its bytes in the pipe.
    if (!::ConnectNamedPipe(server.Get(), nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED &&
        ::GetLastError() != ERROR_NO_DATA) {
      return;
    }
    ++connections;
    char buffer[256];
    DWORD done = 0;
    while (::ReadFile(server.Get(), buffer, sizeof buffer, &done, nullptr) && done > 0) {
      received.append(buffer, done);
    }
  });
  EXPECT_EQ(IdentityOf(name), std::nullopt);
  {
    File file;
    const ErrorCode opened = test_support::OpenForWriting(file, name);
    EXPECT_EQ(opened, ErrorCode::kSuccess);
    if (opened == ErrorCode::kSuccess) {
      EXPECT_TRUE(file.IsStream());
      const std::string_view book[] = {"Seite 2\f", "Seite 1\f"};
      EXPECT_EQ(file.WriteAll(book), ErrorCode::kSuccess);
    } else {
      // The listener waits for a client: one that sends nothing ends it.
      const UniqueHandle unblock(
          ::CreateFileW(W(name), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }
  }
  listener.join();
  EXPECT_EQ(connections, 1);
  EXPECT_EQ(received, "Seite 2\fSeite 1\f");
}

// The private copy of a book: no other program opens it while it is held.
TEST_F(Win32FilesTest, NoOtherProgramOpensATemporaryFile) {
  const auto temporary_names = [] {
    std::set<Text> names;
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return names;
    const std::wstring pattern = std::wstring(folder, length) + L"st*.tmp";
    WIN32_FIND_DATAW found{};
    const UniqueFind search(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, 0));
    if (!search.IsValid()) return names;
    do {
      const std::wstring path = std::wstring(folder, length) + found.cFileName;
      names.insert(Text(path.begin(), path.end()));
    } while (::FindNextFileW(search.Get(), &found));
    return names;
  };
  const std::set<Text> before = temporary_names();
  File copy;
  ASSERT_EQ(copy.OpenTemporary(), ErrorCode::kSuccess);
  // Temporary files of other tests may come and go meanwhile: each of those
  // is held too.
  int refused = 0;
  for (const Text& name : temporary_names()) {
    if (before.contains(name)) continue;
    const UniqueHandle other(::CreateFileW(W(name), GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
    if (!other.IsValid() && ::GetLastError() == ERROR_SHARING_VIOLATION) ++refused;
    EXPECT_FALSE(other.IsValid());
  }
  EXPECT_GE(refused, 1);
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
    ASSERT_EQ(test_support::OpenForWriting(file, name), ErrorCode::kSuccess);
    ASSERT_EQ(file.Truncate(kBeyond4GiB), ErrorCode::kSuccess);  // sparse where the file system can
    const std::string_view end[] = {"end"};
    ASSERT_EQ(file.WriteAll(end), ErrorCode::kSuccess);
  }
  EXPECT_EQ(FileSizeAt(name), kBeyond4GiB + 3);
  File file;
  ASSERT_EQ(file.Open(name), ErrorCode::kSuccess);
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
