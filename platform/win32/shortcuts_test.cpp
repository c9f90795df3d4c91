// The shell's links: a shortcut made here is read back by the shell.
#include <gtest/gtest.h>
#include <objbase.h>
#include <objidl.h>
#include <shobjidl.h>

#include <string>

#include "platform/platform.h"
#include "platform/win32/system.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::win32 {
namespace {

using ShortcutsTest = test_support::TempFolderTest;

struct Shortcut {
  std::wstring target, arguments, working_folder;
};

// What the shell reads from a shortcut file.
Shortcut ReadShortcut(const Text& path) {
  // Whatever the shell cannot give stays empty, so a failure shows in the caller's comparisons.
  Shortcut read;
  // A failed call must not be balanced by CoUninitialize, hence the early return.
  if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return read;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(Wide(path.c_str()), STGM_READ))) {
    // One buffer serves all three calls; each result is copied out before the next call overwrites
    // it.
    wchar_t text[MAX_PATH] = {};
    if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0))) read.target = text;
    if (SUCCEEDED(link->GetArguments(text, MAX_PATH))) read.arguments = text;
    if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) read.working_folder = text;
  }
  // Both interfaces go before CoUninitialize, which may unload the code behind them. A pointer is
  // still null where its step failed or was not reached.
  if (file != nullptr) file->Release();
  if (link != nullptr) link->Release();
  ::CoUninitialize();
  return read;
}

std::wstring W(const Text& text) { return std::wstring(Wide(text.c_str())); }

TEST_F(ShortcutsTest, AShortcutStartsItsTargetWithItsArgumentsInItsFolder) {
  const Text program = ExecutablePath();
  // The folder goes without its last backslash: a program C:\x\y.exe gives C:\x.
  const Text folder = program.substr(0, program.rfind(u'\\'));
  const Text link = NameOf("Seiten tauschen.lnk");
  ASSERT_EQ(CreateShortcut(link, program, u"/N", folder), ErrorCode::kSuccess);
  Shortcut read = ReadShortcut(link);
  EXPECT_EQ(read.arguments, L"/N");
  EXPECT_EQ(read.working_folder, W(folder));
  // Only the presence of a target is checked, not its spelling.
  EXPECT_FALSE(read.target.empty());
  // Made again, it is replaced.
  ASSERT_EQ(CreateShortcut(link, program, u"/I", folder), ErrorCode::kSuccess);
  read = ReadShortcut(link);
  // The changed arguments show that the second call took effect on the existing link.
  EXPECT_EQ(read.arguments, L"/I");
}

TEST_F(ShortcutsTest, TheUserHasASendToFolder) { EXPECT_FALSE(SendToFolder().empty()); }

}  // namespace
}  // namespace platform::win32
