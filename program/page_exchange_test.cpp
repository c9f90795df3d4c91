#include "program/page_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "program/run_state.h"
#include "platform/temp_folder_for_test.h"
#include "program/test_literals.h"

namespace {

// Input file to output file, the whole exchange: loading with its line ends,
// pages exchanged in pairs, saving, and the cut of the last line end.
// "\f" is the form feed.
TEST(ExchangeBytesTest, ExchangesPagesInPairs) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      // No form feed: the whole text is one page.
      {"a\r\nb\r\n", "a\r\nb"},
      {"a\r\nb", "a\r\nb"},
      {"L1\r\nL2\r\n\fL3\r\nL4\r\n\fL5\r\n", "L3\r\nL4\r\n\fL1\r\nL2\r\n\fL5"},
      // Form feeds at the start, the end and in the middle of a line.
      {"a\r\n\fb\r\n", "b\r\na\r\n\f"},
      {"p1\f\r\np2\f\r\n", "\r\np2\fp1\f"},
      {"ab\fcd\fef", "cd\fab\fef"},
      {"\fA", "A\r\n\f"},
      // An odd number of pages: the last stays last.
      {"A\fB\fC", "B\fA\fC"},
      // A remainder of one bare line end is no page; of two line ends it is.
      {"A\fB\f\r\n", "B\fA\f"},
      {"A\fB\f\r", "B\fA\f"},
      {"A\fB\f\n", "B\fA\f"},
      {"A\f\r\n", "A\f"},
      {"\r\n\f", "\r\n\f"},
      {"A\fB\f\r\n\r\n", "B\fA\f\r\n"},
      // Lone line ends become CR LF; LF CR is two line ends.
      {"a\nb\fc\n", "c\r\na\r\nb\f"},
      {"a\rb\fc\r", "c\r\na\r\nb\f"},
      {"a\n\rb", "a\r\n\r\nb"},
      // Small files.
      {"\f", "\f"},
      {"\f\f", "\f\f"},
      {"\r\n", ""},
      {"\r\n\r\n", "\r\n"},
      {"\r", ""},
      {"\n\r", "\r\n"},
      {"x", "x"},
      {"", ""},
      // NUL is an ordinary character.
      {Bytes("a\0b\fc"), Bytes("c\r\na\0b\f")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    EXPECT_EQ(ExchangeBytes(c.in), std::optional<std::string>(c.out));
  }
}

TEST(ExchangeBytesTest, ReadsEveryEncodingAndLosesNoCharacter) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  std::string all_bytes;  // every byte but the line and page ends
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n' && byte != '\f' && byte != '\r') all_bytes += static_cast<char>(byte);
  }
  const Case cases[] = {
      // Characters of the ANSI code page come back as the same bytes.
      {all_bytes, all_bytes},
      {all_bytes + "\r\n", all_bytes},
      // Marked input is written in the ANSI code page, without a mark.
      {"\xEF\xBB\xBF\xC3\x84\f"
       "B",
       "B\r\n\xC4\f"},
      {Bytes("\xFF\xFE\xC4\0\f\0B\0"), "B\r\n\xC4\f"},
      {Bytes("\xFE\xFF\0\xC4\0\f\0B"), "B\r\n\xC4\f"},
      {Bytes("\xFF\xFE\0\0a\0"), Bytes("\0a")},
      {Bytes("\xFF\xFE"
             "a\0\f\0b"),
       "a\f"},
      // A mark alone is an empty text.
      {"\xEF\xBB\xBF", ""},
      {"\xFE\xFF", ""},
      // What the ANSI code page cannot hold goes out as UTF-8 with its mark.
      {"\xEF\xBB\xBF\xD0\xAF\f"
       "x",
       "\xEF\xBB\xBF"
       "x\r\n\xD0\xAF\f"},
      {Bytes("\xFF\xFE\x3D\xD8\x00\xDE"), "\xEF\xBB\xBF\xF0\x9F\x98\x80"},
      {Bytes("\xFF\xFE\x00\xD8"
             "a\0"),
       "\xEF\xBB\xBF\xEF\xBF\xBD"
       "a"},
      // What cannot be decoded is not exchanged.
      {"\xEF\xBB\xBF"
       "ok\xC0\xAF",
       std::nullopt},
      {"\xFF\xFE"
       "a",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    EXPECT_EQ(ExchangeBytes(c.in), c.out);
  }
}

TEST(TakePageTest, TakesPagesAsViewsOfTheLoadedText) {
  LineList list;
  list.SetText(u"a\fb\r\n\fc");
  const platform::TextView text = list.Pieces().front();
  const platform::TextView first = TakePage(list);
  EXPECT_EQ(first, u"a\f");
  EXPECT_EQ(first.data(), text.data());
  EXPECT_EQ(TakePage(list), u"b\r\n\f");
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(TakePage(list), u"c\r\n");
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(TakePage(list), u"");
}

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

TEST_F(PageExchangeFileTest, AnEmptyResultIsAFailedSaveUnlessTheCutSucceeds) {
  // One line end: saved as CR LF, which the cut takes off.
  Exchange("\r\n");
  EXPECT_TRUE(Exists("out.brl"));
  EXPECT_EQ(Read("out.brl"), "");
  EXPECT_EQ(ExitCode, ExitStatus::kSuccess);

  // Nothing at all: there is no line end to cut, and the empty file stays.
  Exchange("\xEF\xBB\xBF");
  EXPECT_TRUE(Exists("out.brl"));
  EXPECT_EQ(Read("out.brl"), "");
  EXPECT_EQ(ExitCode, ExitStatus::kStageFailed);
}

}  // namespace
