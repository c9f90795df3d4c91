#include "stages/page_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "errors/exception.h"
#include "testing/kept_output.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

// The routines on real files. They write their progress to the console.
class PageExchangeFileTest : public test_support::TempFolderTest {
 protected:
  ExitStatus Exchange(std::string_view in_bytes) {
    return ExchangePages(console_, {Write("in.brl", in_bytes), NameOf("out.brl")});
  }

  console::Console console_;
};

TEST_F(PageExchangeFileTest, WritesTheExchangedFileAndLeavesTheInputAlone) {
  const std::string input = "p1\r\n\fp2\r\n\fp3";
  EXPECT_EQ(Exchange(input), ExitStatus::kSuccess);
  EXPECT_EQ(Read("out.brl"), "p2\r\n\fp1\r\n\fp3");
  EXPECT_EQ(Read("in.brl"), input);
}

TEST_F(PageExchangeFileTest, AFailedLoadCreatesNoOutputFile) {
  EXPECT_EQ(Exchange("\xEF\xBB\xBF\xED\xA0\x80"), ExitStatus::kStageFailed);
  EXPECT_FALSE(Exists("out.brl"));

  Write("out.brl", "old");
  EXPECT_EQ(ExchangePages(console_, {NameOf("missing.brl"), NameOf("out.brl")}),
            ExitStatus::kStageFailed);
  EXPECT_EQ(Read("out.brl"), "old");
}

TEST_F(PageExchangeFileTest, ReplacesAnExistingReadOnlyOutputFile) {
  Write("out.brl", "old contents");
  std::filesystem::permissions(PathOf("out.brl"), std::filesystem::perms::owner_read);
  EXPECT_EQ(Exchange("A\fB"), ExitStatus::kSuccess);
  EXPECT_EQ(Read("out.brl"), "B\r\nA\f");
}

TEST_F(PageExchangeFileTest, AnOutputInAMissingFolderFails) {
  EXPECT_EQ(ExchangePages(console_, {Write("in.brl", "A\fB"), NameOf("no-folder/out.brl")}),
            ExitStatus::kStageFailed);
}

TEST_F(PageExchangeFileTest, AnEmptyTextIsAFailedSaveButOneLineEndIsNot) {
  // One line end: one page, whose line end is the last and is left out.
  EXPECT_EQ(Exchange("\r\n"), ExitStatus::kSuccess);
  EXPECT_TRUE(Exists("out.brl"));
  EXPECT_EQ(Read("out.brl"), "");

  // Nothing at all: the save has failed, and the book there before stays.
  Write("out.brl", "old");
  EXPECT_EQ(Exchange("\xEF\xBB\xBF"), ExitStatus::kStageFailed);
  EXPECT_EQ(Read("out.brl"), "old");
}

// The save on its own, as after a load, with what may change in between.
TEST_F(PageExchangeFileTest, AnInputChangedAfterTheLoadIsNotSaved) {
  const platform::Text input_name = Write("in.brl", "A\fB");
  const platform::Text output_name = Write("out.brl", "old");
  platform::File input;
  const LoadOutcome<braille::FingerprintedLayout> loaded =
      LoadForSave(console_, input_name, input, {.ansi_code_page = braille::SystemCodePage()});
  const LoadedBook* const book = std::get_if<LoadedBook>(&loaded);
  ASSERT_NE(book, nullptr);
  Write("in.brl", "A\fBC");
  const BookPart part{&input, book, braille::PlanExchange(book->layout.layout, {})};
  const bool saved = SaveOutput(console_, output_name, std::span(&part, 1));
  if (Read("in.brl") == "A\fB") {
    // Windows lets no writer in while the input is open.
    EXPECT_TRUE(saved);
    EXPECT_EQ(Read("out.brl"), "B\r\nA\f");
  } else {
    // A save that fails because the book changed leaves the old output.
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read("out.brl"), "old");
  }
}

TEST_F(PageExchangeFileTest, AnOutputThatHasBecomeTheInputIsNotEmptied) {
  const platform::Text input_name = Write("in.brl", "A\fB");
  platform::File input;
  const LoadOutcome<braille::FingerprintedLayout> loaded =
      LoadForSave(console_, input_name, input, {.ansi_code_page = braille::SystemCodePage()});
  const LoadedBook* const book = std::get_if<LoadedBook>(&loaded);
  ASSERT_NE(book, nullptr);
  std::error_code error;
  std::filesystem::create_hard_link(PathOf("in.brl"), PathOf("out.brl"), error);
  if (error) GTEST_SKIP() << "no hard links here: " << error.message();
  const BookPart part{&input, book, braille::PlanExchange(book->layout.layout, {})};
  EXPECT_FALSE(SaveOutput(console_, NameOf("out.brl"), std::span(&part, 1)));
  EXPECT_EQ(Read("in.brl"), "A\fB");
}

// A console on which each text goes out at once, and whose one write of the
// save's "OK." fails.
class FailingAtTheSavesOk : public test_support::KeptOutput {
 public:
  FailingAtTheSavesOk() { kind = platform::OutputKind::kConsole; }
  platform::ErrorCode Write(const char* data, std::size_t size) override {
    const bool saving = written.find("Speichere Outdatei") != std::string::npos;
    if (saving && std::string_view(data, size).starts_with("OK.")) {
      return platform::ErrorCode::kDiskFull;
    }
    return KeptOutput::Write(data, size);
  }
};

// The book is saved before its "OK." is written: a console that cannot take
// the line is a failure of the console, which passes on to the run, and no
// failed save.
TEST_F(PageExchangeFileTest, AConsoleThatFailsAtTheSavesOkLeavesTheBookSaved) {
  FailingAtTheSavesOk device;
  console::Console console(device);
  EXPECT_THROW(ExchangePages(console, {Write("in.brl", "A\fB"), NameOf("out.brl")}),
               errors::InOutError);
  EXPECT_EQ(Read("out.brl"), "B\r\nA\f");
  EXPECT_TRUE(device.written.ends_with("\"...")) << device.written;
}

}  // namespace
}  // namespace run
