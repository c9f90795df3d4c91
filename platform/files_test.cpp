// Files and names: opening, reading, writing, emptying, and what the system
// knows of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "testing/output_file.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::ErrorCode;
using platform::File;
using platform::ReachedOutput;
using platform::Text;

class FilesTest : public test_support::TempFolderTest {
 protected:
  // Everything a file opened for reading holds, read in small steps.
  static std::string ReadAll(File& file) {
    std::string bytes;
    // Three bytes make longer contents take several reads, so the file position must move on
    // between them: "moved" comes as three bytes, then two, then none.
    char buffer[3];
    for (;;) {
      // Set to 0 before each read, so that a read that fails without setting it ends the loop
      // instead of appending old bytes.
      std::size_t done = 0;
      // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
      // function that returns a string.
      EXPECT_EQ(file.Read(buffer, sizeof buffer, done), ErrorCode::kSuccess);
      if (done == 0) return bytes;
      bytes.append(buffer, done);
    }
  }
};

// The bytes of the slices, in order, as one write.
ErrorCode WriteText(File& file, std::string_view first, std::string_view second = {}) {
  // The empty slice in the middle must neither add a byte nor end the write early.
  const std::string_view slices[] = {first, {}, second};
  return file.WriteAll(slices);
}

TEST_F(FilesTest, WrittenBytesReadBack) {
  // The length is given because the text holds a NUL, where a C string would end: 4 letters, CR,
  // LF, NUL, 0xFF, form feed and 4 more make 13.
  const std::string bytes("line\r\n\0\xFF\x0C end", 13);
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, NameOf("out.brl")), ErrorCode::kSuccess);
  // Cuts between CR and LF, so the line end is spread over two slices. The strings substr returns
  // live until the whole call is done, so the views into them hold.
  EXPECT_EQ(WriteText(file, bytes.substr(0, 5), bytes.substr(5)), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);  // closing again does nothing

  ASSERT_EQ(file.Open(NameOf("out.brl")), ErrorCode::kSuccess);
  platform::FileStamp stamp;
  EXPECT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  // Equal sizes show that no line end was translated on the way out.
  EXPECT_EQ(stamp.size, static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(ReadAll(file), bytes);
}

TEST_F(FilesTest, ReadAtReadsFromAnyOffset) {
  Write("in.brl", "0123456789");
  File file;
  ASSERT_EQ(file.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  char buffer[4];
  std::size_t done = 0;
  EXPECT_EQ(file.ReadAt(6, buffer, sizeof buffer, done), ErrorCode::kSuccess);
  EXPECT_EQ(std::string(buffer, done), "6789");
  // Only two of the ten bytes lie beyond offset 8, so the read succeeds with fewer bytes than
  // asked for.
  EXPECT_EQ(file.ReadAt(8, buffer, sizeof buffer, done), ErrorCode::kSuccess);
  EXPECT_EQ(std::string(buffer, done), "89");
  EXPECT_EQ(file.ReadAt(10, buffer, sizeof buffer, done), ErrorCode::kSuccess);
  EXPECT_EQ(done, 0u);
  // The low 32 bits of this offset are all 0, so an offset cut to 32 bits would read "0123"
  // instead of nothing.
  EXPECT_EQ(file.ReadAt(std::uint64_t{1} << 40, buffer, sizeof buffer, done), ErrorCode::kSuccess);
  EXPECT_EQ(done, 0u);
}

// Where the load copies a stream: written, and read again by position.
TEST_F(FilesTest, ATemporaryFileIsWrittenAndReadAgain) {
  File file;
  ASSERT_EQ(file.OpenTemporary(), ErrorCode::kSuccess);
  EXPECT_FALSE(file.IsStream());
  EXPECT_EQ(WriteText(file, "E\f", "F"), ErrorCode::kSuccess);
  char bytes[4] = {};
  std::size_t done = 0;
  // The write left the file position at 3, the end; reading from offset 1 without moving back
  // first must still give the last two bytes.
  ASSERT_EQ(file.ReadAt(1, bytes, sizeof bytes, done), ErrorCode::kSuccess);
  EXPECT_EQ(std::string(bytes, done), "\fF");
}

TEST_F(FilesTest, ManySlicesGoOutInOrder) {
  std::string expected;
  std::vector<std::string> pieces;
  pieces.reserve(3000);
  // More slices than the 1024 that Linux takes in one writev, so a single call cannot write them
  // all.
  for (int i = 0; i < 3000; ++i) pieces.push_back(std::to_string(i) + "\r\n");
  // The views point into the strings of `pieces`, which must not change or move until WriteAll has
  // returned.
  std::vector<std::string_view> slices(pieces.begin(), pieces.end());
  for (const std::string& piece : pieces) expected += piece;
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, NameOf("out.brl")), ErrorCode::kSuccess);
  EXPECT_EQ(file.WriteAll(slices), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_EQ(Read("out.brl"), expected);
}

TEST_F(FilesTest, ReadersShareAFileButCannotWriteIt) {
  Write("in.brl", "abc");
  File first, second;
  ASSERT_EQ(first.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  ASSERT_EQ(second.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  EXPECT_EQ(ReadAll(second), "abc");
  // The file was opened for reading only. Which error the system reports is left open; that the
  // bytes stay is checked next.
  EXPECT_NE(WriteText(first, "x"), ErrorCode::kSuccess);
  EXPECT_EQ(Read("in.brl"), "abc");
}

// The output is opened as it is, and emptied only when the save says so.
TEST_F(FilesTest, WritingKeepsAnExistingFileUntilItIsTruncated) {
  Write("out.brl", "old contents");
  File file;
  ASSERT_EQ(test_support::OpenForWriting(file, NameOf("out.brl")), ErrorCode::kSuccess);
  platform::FileStamp stamp;
  EXPECT_EQ(file.Stamp(stamp), ErrorCode::kSuccess);
  EXPECT_EQ(stamp.size, 12);
  // Without this cut, "new" would overwrite just the first three of the 12 bytes and leave "new
  // contents".
  EXPECT_EQ(file.Truncate(0), ErrorCode::kSuccess);
  EXPECT_EQ(WriteText(file, "new"), ErrorCode::kSuccess);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  EXPECT_EQ(Read("out.brl"), "new");
}

// The output is reached as it is: a missing one is created empty, an
// existing one keeps its bytes and its protection until MakeWritable, which
// lifts the protection of the file that was reached.
TEST_F(FilesTest, AnOutputIsReachedUnchangedAndMadeWritableThroughTheOpenFile) {
  ReachedOutput created;
  ASSERT_EQ(created.Open(NameOf("new.brl")), ErrorCode::kSuccess);
  EXPECT_FALSE(created.IsStream());
  EXPECT_EQ(Read("new.brl"), "");

  Write("out.brl", "old contents");
  fs::permissions(PathOf("out.brl"),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ReachedOutput reached;
  ASSERT_EQ(reached.Open(NameOf("out.brl")), ErrorCode::kSuccess);
  platform::FileStamp stamp;
  ASSERT_EQ(reached.Stamp(stamp), ErrorCode::kSuccess);
  // The stamp comes from the open file and the identity from the name; equal values show that Open
  // reached the file itself, write-protected as it is.
  EXPECT_EQ(stamp.identity, platform::IdentityOf(NameOf("out.brl")));
  EXPECT_EQ(stamp.size, 12);
  // Open alone must not lift the protection; only MakeWritable, below, does.
  EXPECT_EQ(fs::status(PathOf("out.brl")).permissions() & fs::perms::owner_write, fs::perms::none);
  File file;
  // A File argument picks the overload that readies the output to be written in place, not through
  // a replacement. It lets go of what was reached, so `reached` is closed afterwards.
  ASSERT_EQ(reached.MakeWritable(file), ErrorCode::kSuccess);
  EXPECT_FALSE(reached.IsOpen());
  EXPECT_NE(fs::status(PathOf("out.brl")).permissions() & fs::perms::owner_write, fs::perms::none);
  // Held while it is open: a second save of the same file cannot start
  // (Windows: the share mode refuses the open; POSIX: the lock is taken).
  File second;
#if defined(_WIN32)
  constexpr ErrorCode kHeld = ErrorCode::kSharingViolation;
#else
  constexpr ErrorCode kHeld = ErrorCode::kLockViolation;
#endif
  EXPECT_EQ(test_support::OpenForWriting(second, NameOf("out.brl")), kHeld);
  EXPECT_EQ(file.Close(), ErrorCode::kSuccess);
  // Read after the close, since Windows shares the file with nobody while it is held. No byte has
  // changed, as readying an output does not empty it.
  EXPECT_EQ(Read("out.brl"), "old contents");
}

TEST_F(FilesTest, AStampTellsTheFileAndItsChanges) {
  Write("in.brl", "abc");
  File first, second;
  ASSERT_EQ(first.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  ASSERT_EQ(second.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  platform::FileStamp one, two;
  ASSERT_EQ(first.Stamp(one), ErrorCode::kSuccess);
  ASSERT_EQ(second.Stamp(two), ErrorCode::kSuccess);
  // Two separate opens of an unchanged file agree in identity, size and time of last change.
  EXPECT_EQ(one, two);
  EXPECT_EQ(platform::IdentityOf(NameOf("in.brl")), one.identity);
  ASSERT_EQ(second.Close(), ErrorCode::kSuccess);
  // The same bytes as in.brl, so neither contents nor size can tell the two files apart and the
  // identity has to.
  Write("other.brl", "abc");
  ASSERT_EQ(second.Open(NameOf("other.brl")), ErrorCode::kSuccess);
  ASSERT_EQ(second.Stamp(two), ErrorCode::kSuccess);
  EXPECT_NE(one.identity, two.identity);
}

TEST_F(FilesTest, OpenFailures) {
  fs::create_directory(PathOf("folder"));
  // POSIX reports a missing file and a missing folder with the same errno, and lets a folder be
  // opened for reading, so there the layer must do more than translate the result of the open to
  // give these three codes.
  const struct {
    const char* name;
    ErrorCode error;
  } cases[] = {
      {"missing.brl", ErrorCode::kFileNotFound},
      {"no folder/in.brl", ErrorCode::kPathNotFound},
      {"folder", ErrorCode::kAccessDenied},
  };
  for (const auto& c : cases) {
    File file;
    EXPECT_EQ(file.Open(NameOf(c.name)), c.error) << c.name;
    EXPECT_FALSE(file.IsOpen());
  }
  // No plain missing file in this list: for an output that is no failure, as the save makes a new
  // one.
  for (const auto& [name, error] : {std::pair{"no folder/out.brl", ErrorCode::kPathNotFound},
                                    std::pair{"folder", ErrorCode::kAccessDenied}}) {
    ReachedOutput reached;
    EXPECT_EQ(reached.Open(NameOf(name)), error) << name;
    EXPECT_FALSE(reached.IsOpen());
  }
  // The failed open of an output must not have created the folder it lacked.
  EXPECT_FALSE(fs::exists(PathOf("no folder")));
}

TEST_F(FilesTest, MovingHandsTheOpenFileOver) {
  Write("in.brl", "moved");
  File first;
  ASSERT_EQ(first.Open(NameOf("in.brl")), ErrorCode::kSuccess);
  // Covers the move constructor; the assignment to `third` covers the other way. After each move
  // only one object holds the handle, so it is closed once.
  File second(std::move(first));
  EXPECT_FALSE(first.IsOpen());  // NOLINT(bugprone-use-after-move): what a move leaves
  File third;
  third = std::move(second);
  EXPECT_FALSE(second.IsOpen());  // NOLINT(bugprone-use-after-move): what a move leaves
  ASSERT_TRUE(third.IsOpen());
  // The handle went through two moves and still reads the file from its start.
  EXPECT_EQ(ReadAll(third), "moved");
}

TEST_F(FilesTest, FileExistsForFilesOnly) {
  Write("in.brl", "x");
  fs::create_directory(PathOf("folder"));
  EXPECT_TRUE(platform::FileExists(NameOf("in.brl")));
  EXPECT_FALSE(platform::FileExists(NameOf("folder")));
  EXPECT_FALSE(platform::FileExists(NameOf("missing.brl")));
  // An empty name counts as a missing file, not as the current folder.
  EXPECT_FALSE(platform::FileExists(u""));
  using enum platform::Presence;
  EXPECT_EQ(platform::PresenceAt(NameOf("in.brl")), kFile);
  // PresenceAt tells a folder from a missing name, where FileExists says false for both.
  EXPECT_EQ(platform::PresenceAt(NameOf("folder")), kFolder);
  EXPECT_EQ(platform::PresenceAt(NameOf("missing.brl")), kMissing);
  EXPECT_EQ(platform::PresenceAt(u""), kMissing);
}

TEST_F(FilesTest, FileSizeAt) {
  Write("in.brl", "12345");
  Write("empty.brl", "");
  fs::create_directory(PathOf("folder"));
  EXPECT_EQ(platform::FileSizeAt(NameOf("in.brl")), 5);
  EXPECT_EQ(platform::FileSizeAt(NameOf("empty.brl")), 0);
  // A folder gives 0 just as an empty file does; only a name that reaches nothing gives no value,
  // so 0 does not prove that there is a file.
  EXPECT_EQ(platform::FileSizeAt(NameOf("folder")), 0);
  EXPECT_EQ(platform::FileSizeAt(NameOf("missing.brl")), std::nullopt);
}

TEST_F(FilesTest, FullPathNameIsAbsolute) {
  // Built from the current directory, so the test holds wherever it is run. Neither name.brl nor
  // "sub" is created here; on POSIX a missing folder part has its dots removed as text.
  const Text expected = (fs::current_path() / "name.brl").u16string();
  EXPECT_EQ(platform::FullPathName(u"name.brl"), expected);
  EXPECT_EQ(platform::FullPathName(u"./name.brl"), expected);
  EXPECT_EQ(platform::FullPathName(u"sub/../name.brl"), expected);
  // A name that is already absolute comes back as it was.
  EXPECT_EQ(platform::FullPathName(NameOf("name.brl")), NameOf("name.brl"));
  EXPECT_EQ(platform::FullPathName(u""), u"");
}

TEST_F(FilesTest, IdentityTellsWhetherTwoNamesReachOneFile) {
  Write("in.brl", "same");
  // The same contents on purpose: the identity must tell files apart, not what they hold.
  Write("other.brl", "same");
  // The folder has to exist because POSIX walks through "sub" before it takes the "..".
  fs::create_directory(PathOf("sub"));
  const auto in = platform::IdentityOf(NameOf("in.brl"));
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(platform::IdentityOf(NameOf("sub/../in.brl")), in);
  EXPECT_NE(platform::IdentityOf(NameOf("other.brl")), in);
  // A missing file has no identity, so two missing names both give nothing; a caller must check
  // for a value before it takes equal results for one file.
  EXPECT_EQ(platform::IdentityOf(NameOf("missing.brl")), std::nullopt);
}

}  // namespace
