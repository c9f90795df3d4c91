// The Windows side of the output's replacement: the new file beside the
// output, put in its place only by Commit, the old output's attributes, the
// outputs written in place, and what an earlier run left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/system.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

// After <windows.h>, which it needs.
#include <sddl.h>

namespace platform::win32 {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kProtection =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class OutputReplacementTest : public test_support::TempFolderTest {
 protected:
  static const wchar_t* W(const Text& text) { return Wide(text.c_str()); }

  // Reaches `name` as the save does and readies it: a replacement or a file
  // written in place.
  static ErrorCode Ready(const Text& name, WritableOutput& output) {
    ReachedOutput reached;
    const ErrorCode opened = reached.Open(name);
    return opened == ErrorCode::kSuccess ? reached.MakeWritable(output) : opened;
  }

  static ErrorCode WriteBook(File& file, std::string_view bytes) {
    const std::string_view slices[] = {bytes};
    return file.WriteAll(slices);
  }

  // The names the folder holds.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // The file's permissions (its DACL) as text (SDDL); empty where there
  // are none to read.
  static std::wstring PermissionsOf(const Text& name) {
    std::vector<char> descriptor(1024);
    DWORD needed = 0;
    if (!::GetFileSecurityW(W(name), DACL_SECURITY_INFORMATION, descriptor.data(),
                            static_cast<DWORD>(descriptor.size()), &needed)) {
      return {};
    }
    LPWSTR text = nullptr;
    if (!::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
      return {};
    }
    const std::unique_ptr<void, decltype(&::LocalFree)> owned(text, &::LocalFree);
    return text;
  }

  DWORD AttributesOf(std::string_view name) const { return ::GetFileAttributesW(W(NameOf(name))); }
};

// The old output stays as it was, held against a second run, until Commit
// puts the whole new book in its place, with the attributes the save sets.
TEST_F(OutputReplacementTest, CommitReplacesTheOutputAndTheNewBookIsNormal) {
  for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_READONLY},
                                 kProtection | FILE_ATTRIBUTE_ARCHIVE}) {
    SCOPED_TRACE(attributes);
    const Text name = Write("aus.brl", "old book");
    ASSERT_TRUE(::SetFileAttributesW(W(name), attributes));
    WritableOutput output;
    ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
    auto* replacement = std::get_if<OutputReplacement>(&output);
    ASSERT_NE(replacement, nullptr);
    ASSERT_EQ(WriteBook(replacement->NewFile(), "new book"), ErrorCode::kSuccess);
    ReachedOutput second_run;
    EXPECT_EQ(second_run.Open(name), ErrorCode::kSharingViolation);
    EXPECT_EQ(AttributesOf("aus.brl") & kProtection, attributes & kProtection);
    EXPECT_EQ(Names().size(), 2u);  // the output and the new file

    ASSERT_EQ(replacement->Commit(), ErrorCode::kSuccess);
    EXPECT_EQ(Read("aus.brl"), "new book");
    // Wine shows a file without attributes as one to archive.
    const DWORD now = AttributesOf("aus.brl");
    EXPECT_TRUE(now == FILE_ATTRIBUTE_NORMAL || now == FILE_ATTRIBUTE_ARCHIVE) << now;
    EXPECT_EQ(Names(), std::set<std::string>{"aus.brl"});
    output = File();
    EXPECT_EQ(Read("aus.brl"), "new book");
  }
}

// The permissions a file written in place would keep stay with the new
// book.
TEST_F(OutputReplacementTest, TheNewBookHasTheOldOutputsPermissions) {
  const Text name = Write("aus.brl", "old book");
  const std::wstring kOwnPermissions = L"D:P(A;;FA;;;SY)(A;;FA;;;OW)(A;;FR;;;WD)";
  PSECURITY_DESCRIPTOR made = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(
      kOwnPermissions.c_str(), SDDL_REVISION_1, &made, nullptr));
  const std::unique_ptr<void, decltype(&::LocalFree)> owned(made, &::LocalFree);
  ASSERT_TRUE(::SetFileSecurityW(W(name), DACL_SECURITY_INFORMATION, made));
  // Wine 8 keeps no permissions of its own: it shows those of the Unix mode.
  if (PermissionsOf(name) != kOwnPermissions) GTEST_SKIP() << "no permissions kept here";

  WritableOutput output;
  ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
  auto* replacement = std::get_if<OutputReplacement>(&output);
  ASSERT_NE(replacement, nullptr);
  ASSERT_EQ(WriteBook(replacement->NewFile(), "new book"), ErrorCode::kSuccess);
  ASSERT_EQ(replacement->Commit(), ErrorCode::kSuccess);
  EXPECT_EQ(Read("aus.brl"), "new book");
  EXPECT_EQ(PermissionsOf(name), kOwnPermissions);
}

// Without Commit the new file goes, and the old output keeps its bytes and
// its attributes; a name that was missing stays missing.
TEST_F(OutputReplacementTest, DestructionRemovesTheNewFile) {
  const Text name = Write("aus.brl", "old book");
  ASSERT_TRUE(::SetFileAttributesW(W(name), FILE_ATTRIBUTE_READONLY));
  const Text missing = NameOf("neu.brl");
  for (const Text& output_name : {name, missing}) {
    WritableOutput output;
    ASSERT_EQ(Ready(output_name, output), ErrorCode::kSuccess);
    ASSERT_TRUE(std::holds_alternative<OutputReplacement>(output));
    ASSERT_EQ(WriteBook(std::get<OutputReplacement>(output).NewFile(), "half a bo"),
              ErrorCode::kSuccess);
  }
  EXPECT_EQ(Names(), std::set<std::string>{"aus.brl"});
  EXPECT_EQ(Read("aus.brl"), "old book");
  EXPECT_EQ(AttributesOf("aus.brl") & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
}

// A rename replaces no file that is open: the failed replacement leaves the
// old output with its bytes and gives it back the attribute it took.
TEST_F(OutputReplacementTest, AFailedReplacementKeepsTheOldOutputAndItsAttribute) {
  const Text name = Write("aus.brl", "old book");
  ASSERT_TRUE(::SetFileAttributesW(W(name), FILE_ATTRIBUTE_READONLY));
  {
    WritableOutput output;
    ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
    auto* replacement = std::get_if<OutputReplacement>(&output);
    ASSERT_NE(replacement, nullptr);
    ASSERT_EQ(WriteBook(replacement->NewFile(), "new book"), ErrorCode::kSuccess);
    // Attributes alone are opened past the run's hold, as Explorer does.
    const UniqueHandle reader(
        ::CreateFileW(W(name), FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader.IsValid());
    EXPECT_NE(replacement->Commit(), ErrorCode::kSuccess);
    EXPECT_EQ(AttributesOf("aus.brl") & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
  }
  EXPECT_EQ(Read("aus.brl"), "old book");
  EXPECT_EQ(Names(), std::set<std::string>{"aus.brl"});
}

// A missing name is taken only at Commit, and only while it is still
// missing: a file that came to have it meanwhile is not replaced.
TEST_F(OutputReplacementTest, AMissingNameIsTakenOnlyWhileItIsMissing) {
  const Text name = NameOf("neu.brl");
  WritableOutput output;
  ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
  auto* replacement = std::get_if<OutputReplacement>(&output);
  ASSERT_NE(replacement, nullptr);
  ASSERT_EQ(WriteBook(replacement->NewFile(), "new book"), ErrorCode::kSuccess);
  EXPECT_FALSE(Exists("neu.brl"));
  ASSERT_EQ(replacement->Commit(), ErrorCode::kSuccess);
  EXPECT_EQ(Read("neu.brl"), "new book");

  const Text late = NameOf("spaet.brl");
  ASSERT_EQ(Ready(late, output), ErrorCode::kSuccess);
  replacement = std::get_if<OutputReplacement>(&output);
  ASSERT_NE(replacement, nullptr);
  Write("spaet.brl", "someone else's");
  EXPECT_EQ(replacement->Commit(), ErrorCode::kSharingViolation);
  output = File();
  EXPECT_EQ(Read("spaet.brl"), "someone else's");
  EXPECT_EQ(Names(), (std::set<std::string>{"neu.brl", "spaet.brl"}));
}

// Other names of the file would keep the old book: it is written in place.
TEST_F(OutputReplacementTest, AHardLinkedOutputIsWrittenInPlace) {
  const Text name = Write("aus.brl", "old book");
  const Text other = NameOf("anderer.brl");
  ASSERT_TRUE(::CreateHardLinkW(W(other), W(name), nullptr));
  WritableOutput output;
  ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
  File* const in_place = std::get_if<File>(&output);
  ASSERT_NE(in_place, nullptr);
  ASSERT_EQ(in_place->Truncate(0), ErrorCode::kSuccess);
  ASSERT_EQ(WriteBook(*in_place, "new book"), ErrorCode::kSuccess);
  ASSERT_EQ(in_place->Close(), ErrorCode::kSuccess);
  EXPECT_EQ(Read("anderer.brl"), "new book");
  EXPECT_EQ(Names(), (std::set<std::string>{"anderer.brl", "aus.brl"}));
}

// A new file would take the place of the whole file, and its other streams
// with it: a named stream is written in place.
TEST_F(OutputReplacementTest, ANamedStreamIsWrittenInPlace) {
  Write("aus.txt", "the file's own text");
  const Text stream = NameOf("aus.txt:braille");
  {
    const UniqueHandle made(::CreateFileW(W(stream), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    // Wine 8 keeps no named streams.
    if (!made.IsValid() || Names() != std::set<std::string>{"aus.txt"}) {
      GTEST_SKIP() << "no named streams here";
    }
  }
  WritableOutput output;
  ASSERT_EQ(Ready(stream, output), ErrorCode::kSuccess);
  ASSERT_TRUE(std::holds_alternative<File>(output));
  ASSERT_EQ(WriteBook(std::get<File>(output), "new book"), ErrorCode::kSuccess);
  output = File();
  EXPECT_EQ(Read("aus.txt"), "the file's own text");
  EXPECT_EQ(Names(), std::set<std::string>{"aus.txt"});
}

// A link stays a link: the new file goes beside its target, and replaces
// the target.
TEST_F(OutputReplacementTest, ALinkedOutputReplacesTheLinksTarget) {
  fs::create_directory(PathOf("ziel"));
  Write("ziel\\aus.brl", "old book");
  const Text link = NameOf("link.brl");
  // Wine 8 answers the call without making a link.
  if (!::CreateSymbolicLinkW(W(link), W(NameOf("ziel\\aus.brl")),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      !fs::is_symlink(PathOf("link.brl"))) {
    GTEST_SKIP() << "no symbolic links here";
  }
  WritableOutput output;
  ASSERT_EQ(Ready(link, output), ErrorCode::kSuccess);
  auto* replacement = std::get_if<OutputReplacement>(&output);
  ASSERT_NE(replacement, nullptr);
  ASSERT_EQ(WriteBook(replacement->NewFile(), "new book"), ErrorCode::kSuccess);
  EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("ziel")), fs::directory_iterator()), 2);
  ASSERT_EQ(replacement->Commit(), ErrorCode::kSuccess);
  EXPECT_TRUE(fs::is_symlink(PathOf("link.brl")));
  EXPECT_EQ(Read("ziel\\aus.brl"), "new book");
  EXPECT_EQ(Names(), (std::set<std::string>{"link.brl", "ziel"}));
}

// A name one code unit short of the old limit of 260 still gets its
// replacement, whose path is longer; a name whose new file's name would be
// too long for the folder is written in place.
TEST_F(OutputReplacementTest, LongNamesAreReplacedOrWrittenInPlace) {
  const std::size_t room = MAX_PATH - 1 - NameOf("").size();
  ASSERT_GT(room, 20u);
  const std::string long_path_name =
      std::string(std::min<std::size_t>(room, 200) - 4, 'l') + ".brl";
  const std::string long_file_name = std::string(240, 'n') + ".brl";
  for (const std::string& file_name : {long_path_name, long_file_name}) {
    const Text name = Write(file_name, "old book");
    WritableOutput output;
    ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
    const bool replaced = std::holds_alternative<OutputReplacement>(output);
    EXPECT_EQ(replaced, file_name == long_path_name);
    File& file = replaced ? std::get<OutputReplacement>(output).NewFile() : std::get<File>(output);
    if (!replaced) {
      ASSERT_EQ(file.Truncate(0), ErrorCode::kSuccess);
    }
    ASSERT_EQ(WriteBook(file, "new book"), ErrorCode::kSuccess);
    if (replaced) {
      ASSERT_EQ(std::get<OutputReplacement>(output).Commit(), ErrorCode::kSuccess);
    }
    output = File();
    EXPECT_EQ(Read(file_name), "new book");
  }
  EXPECT_EQ(Names().size(), 2u);
}

// What an earlier run left is removed; what only looks like it, what a live
// run holds and what is no lone regular file stay.
TEST_F(OutputReplacementTest, AStaleReplacementIsRemovedAndNothingElse) {
  const Text name = Write("aus.brl", "old book");
  const std::string stale = ".aus.brl.seitentausch-0123456789abcdef";
  const std::set<std::string> kept = {
      "aus.brl",
      ".aus.brl.seitentausch-0123456789abcde",   // a digit short
      ".aus.brl.seitentausch-0123456789ABCDEF",  // not the digits it writes
      ".ein.brl.seitentausch-0123456789abcdef",  // another output's
      ".aus.brl.seitentausch-00000000000000aa",  // held by a live run
      ".aus.brl.seitentausch-00000000000000bb",  // a folder
      ".aus.brl.seitentausch-00000000000000cc",  // one name of two
      "zweiter.brl",                             // the other name
  };
  for (const std::string& file_name : kept) Write(file_name, "keep");
  Write(stale, "left by a killed run");
  fs::remove(PathOf(".aus.brl.seitentausch-00000000000000bb"));
  fs::create_directory(PathOf(".aus.brl.seitentausch-00000000000000bb"));
  fs::remove(PathOf("zweiter.brl"));
  ASSERT_TRUE(::CreateHardLinkW(W(NameOf("zweiter.brl")),
                                W(NameOf(".aus.brl.seitentausch-00000000000000cc")), nullptr));
  const UniqueHandle live(::CreateFileW(W(NameOf(".aus.brl.seitentausch-00000000000000aa")),
                                        GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING, 0,
                                        nullptr));
  ASSERT_TRUE(live.IsValid());

  WritableOutput output;
  ASSERT_EQ(Ready(name, output), ErrorCode::kSuccess);
  ASSERT_TRUE(std::holds_alternative<OutputReplacement>(output));
  output = File();
  EXPECT_EQ(Names(), kept);
}

}  // namespace
}  // namespace platform::win32
