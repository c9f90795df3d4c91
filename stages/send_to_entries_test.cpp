/*
 * Runs LaySendToEntries against a shell that records what it is asked to make, and compares the
 * records and the console's lines with what is expected. The paths and option spellings expected
 * follow the platform's convention, so the same tests hold on Windows and elsewhere. The last test
 * lays real shortcut files in a temporary folder.
 */
#include "stages/send_to_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/kept_output.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

constexpr bool kWindows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;

// Owns its texts: the views a shortcut is made from may point at locals of the loop that made the
// call. The defaulted comparison lets a whole list be checked at once.
struct MadeShortcut {
  platform::Text link, target, arguments, working_folder;
  bool operator==(const MadeShortcut&) const = default;
};

// A shell that keeps the shortcuts it is asked for and fails from the
// `fail_from`th on.
struct TestShell {
  platform::Text folder;
  platform::Text program;
  // Counted from 0 against the shortcuts already made: 1 lets the first through and refuses the
  // second. A refused one is not recorded, so the count stands still and further calls fail too.
  // 99 is beyond the two entries, so nothing fails.
  std::size_t fail_from = 99;
  std::vector<MadeShortcut> made;

  // The functions hold `this`, so the TestShell must outlive the SendToShell and stay where it is.
  SendToShell Shell() {
    return {[this] { return folder; }, [this] { return program; },
            [this](platform::TextView link, platform::TextView target, platform::TextView arguments,
                   platform::TextView working_folder) {
              if (made.size() >= fail_from) return platform::ErrorCode::kAccessDenied;
              made.push_back({platform::Text(link), platform::Text(target),
                              platform::Text(arguments), platform::Text(working_folder)});
              return platform::ErrorCode::kSuccess;
            }};
  }
};

// Ends each line, the last included, as the platform's console does.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text.append(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  }
  return text;
}

TEST(SendToEntriesTest, TwoShortcutsStartTheProgramInItsFolder) {
  TestShell shell;
  const char16_t sep = kWindows ? u'\\' : u'/';
  const platform::Text send_to = kWindows ? u"C:\\Benutzer\\a\\SendTo" : u"/home/a/SendTo";
  shell.folder = send_to;
  shell.program = kWindows ? u"C:\\Programme\\st\\seitentausch.exe" : u"/opt/st/seitentausch";
  const platform::Text program_folder = kWindows ? u"C:\\Programme\\st" : u"/opt/st";
  test_support::KeptOutput output;
  console::Console console(output);
  EXPECT_EQ(LaySendToEntries(console, shell.Shell()), ExitStatus::kSuccess);
  const std::vector<MadeShortcut> expected = {
      {send_to + sep + u"Seiten tauschen.lnk", shell.program, kWindows ? u"/N" : u"-n",
       program_folder},
      {send_to + sep + u"Buch prüfen.lnk", shell.program, kWindows ? u"/I" : u"-i", program_folder},
  };
  EXPECT_EQ(shell.made, expected);
  // Flushed before `written` is read, so that lines the console still holds are there to compare.
  console.Flush();
  EXPECT_EQ(output.written,
            Lines({"Die Verknüpfung \"Seiten tauschen\" liegt jetzt unter \"Senden an\".",
                   "Die Verknüpfung \"Buch prüfen\" liegt jetzt unter \"Senden an\"."}));
}

TEST(SendToEntriesTest, AProgramAtTheRootStartsThere) {
  TestShell shell{u"S", kWindows ? u"C:\\seitentausch.exe" : u"/seitentausch", 99, {}};
  test_support::KeptOutput output;
  console::Console console(output);
  EXPECT_EQ(LaySendToEntries(console, shell.Shell()), ExitStatus::kSuccess);
  // Stops the test here if nothing was made, before made[0] is read.
  ASSERT_EQ(shell.made.size(), 2u);
  EXPECT_EQ(shell.made[0].working_folder, kWindows ? u"C:\\" : u"/");
}

TEST(SendToEntriesTest, NoFolderOrAFailedShortcutIsAFailure) {
  {
    // A fresh TestShell answers with an empty folder, which stands for a missing Send To folder:
    // the call must give up before it asks for a shortcut.
    TestShell shell;
    test_support::KeptOutput output;
    console::Console console(output);
    EXPECT_EQ(LaySendToEntries(console, shell.Shell()), ExitStatus::kStageFailed);
    EXPECT_TRUE(shell.made.empty());
    console.Flush();
    EXPECT_EQ(output.written, Lines({"Der Ordner \"Senden an\" wurde nicht gefunden!"}));
  }
  {
    // The first shortcut is made and the second refused, so the output holds the line of the
    // success and then the failure, with the folder "S" joined to the link's name.
    TestShell shell{u"S", u"p", 1, {}};
    test_support::KeptOutput output;
    console::Console console(output);
    EXPECT_EQ(LaySendToEntries(console, shell.Shell()), ExitStatus::kStageFailed);
    const std::string failure =
        kWindows ? "Die Verknüpfung \"S\\Buch prüfen.lnk\" konnte nicht angelegt werden!"
                 : "Die Verknüpfung \"S/Buch prüfen.lnk\" konnte nicht angelegt werden!";
    console.Flush();
    EXPECT_EQ(
        output.written,
        Lines({"Die Verknüpfung \"Seiten tauschen\" liegt jetzt unter \"Senden an\".", failure}));
  }
}

// The shell's own shortcuts, where the system has them: both files are there
// and a second run replaces them.
using SendToEntriesOnFiles = test_support::TempFolderTest;

TEST_F(SendToEntriesOnFiles, TheShellLaysBothEntriesAndReplacesThem) {
  if (!kWindows) GTEST_SKIP() << "POSIX has no shortcuts of the Windows shell";
  SendToShell shell;
  // Only the folder is replaced, to keep the user's own Send To folder untouched; the program's
  // path and the making of shortcuts stay the system's.
  shell.folder = [this] { return NameOf(""); };
  for (int run = 0; run < 2; ++run) {
    test_support::KeptOutput output;
    console::Console console(output);
    EXPECT_EQ(LaySendToEntries(console, shell), ExitStatus::kSuccess) << output.written;
    EXPECT_TRUE(Exists("Seiten tauschen.lnk"));
    EXPECT_TRUE(Exists("Buch prüfen.lnk"));
  }
}

}  // namespace
}  // namespace run
