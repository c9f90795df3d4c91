/*
 * Runs ShowBookInfo on small books written to a temporary folder and checks the status it returns
 * and the lines it shows. The fixture's console writes into a kept string, which Report splits
 * into `lines_` after each run, and the tests then look up the verdict there.
 */
#include "stages/book_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/kept_output.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

// The lines the console was given, without their line ends.
std::vector<std::string> LinesOf(const std::string& written) {
  std::vector<std::string> lines;
  std::string line;
  for (const char byte : written) {
    // A CR is dropped wherever it stands, and only an LF ends a line: text after the last LF is
    // not returned.
    if (byte == '\r') continue;
    if (byte != '\n') {
      line += byte;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

// A page of text with the Braille page number `digits` at its bottom.
std::string NumberedPage(std::string_view digits) {
  return "text\r\n  #" + std::string(digits) + "\r\n\f";
}

class BookInfoTest : public test_support::TempFolderTest {
 protected:
  // The report on `bytes`, and the lines it showed.
  ExitStatus Report(std::string_view bytes, const BookChoices& choices = {}) {
    const ExitStatus status = ShowBookInfo(console_, Write("in.brl", bytes), choices);
    console_.Flush();
    lines_ = LinesOf(output_.written);
    return status;
  }

  // The report's first line after the load's.
  std::string LineAfterLoad() const {
    // The load's line is followed by an empty line, so the verdict stands two further on; the
    // bound keeps that index inside `lines_`.
    for (std::size_t line = 0; line + 2 < lines_.size(); ++line) {
      if (lines_[line].starts_with("Lade Indatei ")) return lines_[line + 2];
    }
    return {};
  }

  // Declared before `console_`, which is built on it and so is destroyed first.
  test_support::KeptOutput output_;
  console::Console console_{output_};
  std::vector<std::string> lines_;
};

TEST_F(BookInfoTest, TheVerdictLeadsAndAVerdictThatStopsTheExchangeFailsTheReport) {
  // The pages are numbered 2, 1, 4, 3, 6, 5: each pair already swapped.
  const std::string exchanged = NumberedPage("b") + NumberedPage("a") + NumberedPage("d") +
                                NumberedPage("c") + NumberedPage("f") + NumberedPage("e");
  struct Case {
    std::string bytes;
    std::optional<braille::TargetFormat> format;
    std::string verdict;
    ExitStatus status;
  };
  // Three pages earn the hint on an odd count; "A\fB" has two, and earns its hint by lacking the
  // last form feed. "abc" and "d" make two lines where the format allows one.
  const Case cases[] = {
      {"A\fB\f", std::nullopt, "Ergebnis: bereit zum Prägen.", ExitStatus::kSuccess},
      {"A\fB\fC\f", std::nullopt, "Ergebnis: prägbar, mit 1 Hinweis.", ExitStatus::kSuccess},
      {"A\fB", std::nullopt, "Ergebnis: prägbar, mit 1 Hinweis.", ExitStatus::kSuccess},
      {"abc\r\nd\r\n\fe\f", braille::TargetFormat{1, 40},
       "Ergebnis: Nicht prägen – passt nicht ins Format 1x40.", ExitStatus::kStageFailed},
      // Exchanged already comes first, as the exchange refuses it first.
      {exchanged, braille::TargetFormat{1, 2}, "Ergebnis: Nicht prägen – schon getauscht.",
       ExitStatus::kStageFailed},
  };
  for (const Case& c : cases) {
    // LineAfterLoad takes the first load line it finds, so text left from an earlier case would
    // answer for this one.
    output_.written.clear();
    EXPECT_EQ(Report(c.bytes, {c.format, std::nullopt, std::nullopt}), c.status) << c.verdict;
    EXPECT_EQ(LineAfterLoad(), c.verdict);
  }
}

TEST_F(BookInfoTest, AQuietReportNamesItsBookBeforeItsVerdict) {
  console_.BeQuiet();
  EXPECT_EQ(Report("A\fB\f"), ExitStatus::kSuccess);
  // Stops the test here if lines are missing, before they are indexed below.
  ASSERT_GE(lines_.size(), 3u);
  EXPECT_TRUE(lines_[0].starts_with("Indatei: \"")) << lines_[0];
  EXPECT_TRUE(lines_[0].ends_with("in.brl\"")) << lines_[0];
  EXPECT_EQ(lines_[1], "Ergebnis: bereit zum Prägen.");
  EXPECT_TRUE(lines_[2].starts_with("Kodierung: ")) << lines_[2];
}

}  // namespace
}  // namespace run
