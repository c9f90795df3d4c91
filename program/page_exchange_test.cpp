#include "program/page_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "program/run_state.h"
#include "testing/temp_folder.h"

namespace {

// The routines on real files. They write their progress to the console.
class PageExchangeFileTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    ExitCode = ExitStatus::kSuccess;
  }
  void Exchange(std::string_view in_bytes) {
    InDatei = Write("in.brl", in_bytes);
    OutDatei = NameOf("out.brl");
    RunExchange();
  }
};

TEST_F(PageExchangeFileTest, WritesTheExchangedFileAndLeavesTheInputAlone) {
  const std::string input = "p1\r\n\fp2\r\n\fp3";
  Exchange(input);
  EXPECT_EQ(Read("out.brl"), "p2\r\n\fp1\r\n\fp3");
  EXPECT_EQ(Read("in.brl"), input);
  EXPECT_EQ(ExitCode, ExitStatus::kSuccess);
}

TEST_F(PageExchangeFileTest, AFailedLoadCreatesNoOutputFile) {
  Exchange("\xEF\xBB\xBF\xED\xA0\x80");
  EXPECT_FALSE(Exists("out.brl"));
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);

  ExitCode = ExitStatus::kSuccess;
  Write("out.brl", "old");
  InDatei = NameOf("missing.brl");
  RunExchange();
  EXPECT_EQ(Read("out.brl"), "old");
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
}

TEST_F(PageExchangeFileTest, ReplacesAnExistingReadOnlyOutputFile) {
  Write("out.brl", "old contents");
  std::filesystem::permissions(PathOf("out.brl"), std::filesystem::perms::owner_read);
  Exchange("A\fB");
  EXPECT_EQ(Read("out.brl"), "B\r\nA\f");
  EXPECT_EQ(ExitCode, ExitStatus::kSuccess);
}

TEST_F(PageExchangeFileTest, AnOutputInAMissingFolderFails) {
  InDatei = Write("in.brl", "A\fB");
  OutDatei = NameOf("no-folder/out.brl");
  RunExchange();
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
}

TEST_F(PageExchangeFileTest, AnEmptyTextIsAFailedSaveButOneLineEndIsNot) {
  // One line end: one page, whose line end is the last and is left out.
  Exchange("\r\n");
  EXPECT_TRUE(Exists("out.brl"));
  EXPECT_EQ(Read("out.brl"), "");
  EXPECT_EQ(ExitCode, ExitStatus::kSuccess);

  // Nothing at all: the empty file stays, and the save has failed.
  Exchange("\xEF\xBB\xBF");
  EXPECT_TRUE(Exists("out.brl"));
  EXPECT_EQ(Read("out.brl"), "");
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
}

// The save on its own, as after a load, with what may change in between.
TEST_F(PageExchangeFileTest, AnInputChangedAfterTheLoadIsNotSaved) {
  InDatei = Write("in.brl", "A\fB");
  OutDatei = Write("out.brl", "old");
  platform::File input;
  const std::optional<LoadedBook> book = LoadInDatei(input);
  ASSERT_TRUE(book.has_value());
  Write("in.brl", "A\fBC");
  SaveOutDatei(input, *book, SwapPages(book->layout));
  if (Read("in.brl") == "A\fB") {
    // Windows lets no writer in while the input is open.
    EXPECT_EQ(ExitCode, ExitStatus::kSuccess);
    EXPECT_EQ(Read("out.brl"), "B\r\nA\f");
  } else {
    EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
    EXPECT_EQ(Read("out.brl"), "old");
  }
}

TEST_F(PageExchangeFileTest, AnOutputThatHasBecomeTheInputIsNotEmptied) {
  InDatei = Write("in.brl", "A\fB");
  OutDatei = NameOf("out.brl");
  platform::File input;
  const std::optional<LoadedBook> book = LoadInDatei(input);
  ASSERT_TRUE(book.has_value());
  std::error_code error;
  std::filesystem::create_hard_link(PathOf("in.brl"), PathOf("out.brl"), error);
  if (error) GTEST_SKIP() << "no hard links here: " << error.message();
  SaveOutDatei(input, *book, SwapPages(book->layout));
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
  EXPECT_EQ(Read("in.brl"), "A\fB");
}

}  // namespace
