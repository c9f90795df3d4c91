// Every console control event that comes during the save leaves no partial
// book and ends the process as Ctrl+C ends it, and a process ended from
// outside leaves no new file either. The handler is called as the
// system calls it, in a process of its own (a death test), which works on
// the folder of the test's first process: the child finds it in the
// environment. The child runs the test again from its start, and passes the
// checks of the cases before its own on the first process's files.
#include "platform/win32/interruption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/platform.h"
#include "testing/output_file.h"
#include "testing/printers.h"
#include "testing/temp_folder.h"

namespace platform::win32 {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kFolderVariable[] = L"SEITENTAUSCH_TEST_INTERRUPTED_SAVE";

// The test's folder: made by the first process, found again by the child.
class SharedFolder {
 public:
  SharedFolder() {
    wchar_t found[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(kFolderVariable, found, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
      folder_ = fs::path(std::wstring(found, length));
      return;
    }
    own_.emplace();
    folder_ = own_->Folder();
    ::SetEnvironmentVariableW(kFolderVariable, folder_.c_str());
  }
  ~SharedFolder() {
    if (own_) ::SetEnvironmentVariableW(kFolderVariable, nullptr);
  }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;

  Text NameOf(std::string_view name) const {
    const std::wstring path = (folder_ / fs::path(name)).native();
    return Text(path.begin(), path.end());
  }
  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  std::uintmax_t SizeOf(std::string_view name) const { return fs::file_size(folder_ / name); }

 private:
  std::optional<test_support::TempFolder> own_;
  fs::path folder_;
};

void WriteBook(File& file, std::string_view bytes) {
  const std::string_view slices[] = {bytes};
  ASSERT_EQ(file.WriteAll(slices), ErrorCode::kSuccess);
}

constexpr DWORD kEvents[] = {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT,
                             CTRL_SHUTDOWN_EVENT};

// The new file of a replacement is removed; the old output keeps its bytes.
TEST(InterruptedSaveTest, EveryEventRemovesTheNewFile) {
  const SharedFolder folder;
  std::size_t outputs = 0;
  for (const DWORD event : kEvents) {
    SCOPED_TRACE(event);
    const std::string output_name = "aus" + std::to_string(event) + ".brl";
    const Text name = folder.NameOf(output_name);
    {
      File old;
      ASSERT_EQ(test_support::OpenForWriting(old, name), ErrorCode::kSuccess);
      WriteBook(old, "old book");
    }
    EXPECT_EXIT(
        {
          ReachedOutput reached;
          WritableOutput output;
          if (reached.Open(name) != ErrorCode::kSuccess ||
              reached.MakeWritable(output) != ErrorCode::kSuccess) {
            std::exit(1);
          }
          const std::string_view half[] = {"half a bo"};
          if (std::get<OutputReplacement>(output).NewFile().WriteAll(half) != ErrorCode::kSuccess) {
            std::exit(1);
          }
          EndOnControlEvent(event);
        },
        ::testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
    EXPECT_EQ(folder.Count(), ++outputs);
    EXPECT_EQ(folder.SizeOf(output_name), 8u);
  }
}

// A process that is ended from outside (the Task Manager, TerminateProcess)
// runs no handler: the new file goes with the process all the same.
TEST(InterruptedSaveTest, AnEndedProcessLeavesNoNewFile) {
  const SharedFolder folder;
  const Text name = folder.NameOf("aus.brl");
  {
    File old;
    ASSERT_EQ(test_support::OpenForWriting(old, name), ErrorCode::kSuccess);
    WriteBook(old, "old book");
  }
  constexpr UINT kEnded = 9;
  EXPECT_EXIT(
      {
        ReachedOutput reached;
        WritableOutput output;
        if (reached.Open(name) != ErrorCode::kSuccess ||
            reached.MakeWritable(output) != ErrorCode::kSuccess) {
          std::exit(1);
        }
        const std::string_view half[] = {"half a bo"};
        if (std::get<OutputReplacement>(output).NewFile().WriteAll(half) != ErrorCode::kSuccess) {
          std::exit(1);
        }
        ::TerminateProcess(::GetCurrentProcess(), kEnded);
      },
      ::testing::ExitedWithCode(kEnded), "");
  EXPECT_EQ(folder.Count(), 1u);
  EXPECT_EQ(folder.SizeOf("aus.brl"), 8u);
}

// A file written in place is cut back to where the save began.
TEST(InterruptedSaveTest, EveryEventCutsBackAFileWrittenInPlace) {
  const SharedFolder folder;
  for (const DWORD event : kEvents) {
    SCOPED_TRACE(event);
    const std::string output_name = "aus" + std::to_string(event) + ".brl";
    const Text name = folder.NameOf(output_name);
    EXPECT_EXIT(
        {
          File output;
          if (test_support::OpenForWriting(output, name) != ErrorCode::kSuccess) std::exit(1);
          const std::string_view head[] = {"head"};
          if (output.WriteAll(head) != ErrorCode::kSuccess) std::exit(1);
          const CutOnInterruption cut(output, 4);
          const std::string_view half[] = {"half a bo"};
          if (output.WriteAll(half) != ErrorCode::kSuccess) std::exit(1);
          EndOnControlEvent(event);
        },
        ::testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
    EXPECT_EQ(folder.SizeOf(output_name), 4u);
  }
}

}  // namespace
}  // namespace platform::win32
