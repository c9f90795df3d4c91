#include "request/desktop_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/utf8.h"
#include "console/console.h"
#include "request/argument_check.h"
#include "testing/kept_output.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

using platform::Text;

constexpr bool kWindows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;

// An option token as the parameter list delivers it: "/I" or "-I".
Text Token(char16_t letter) { return Text(1, kWindows ? u'/' : u'-') + letter; }

// What the options ask for, in words, as far as the start changes it.
std::string Described(const RunOptions& read) {
  const OptionReading& reading = std::get<OptionReading>(read.asked);
  if (std::holds_alternative<DesktopHelpAsked>(reading)) return "desktop help";
  if (std::holds_alternative<HelpAsked>(reading)) return "help";
  if (std::holds_alternative<UnknownOption>(reading)) return "unknown";
  const ChosenOptions& chosen = std::get<ChosenOptions>(reading);
  std::string text = chosen.report ? "report" : chosen.beside ? "beside" : "exchange";
  if (chosen.report_each) text += " each";
  if (chosen.choices.blank_partner) text += " blank";
  if (read.quiet) text += " quiet";
  return text;
}

// The start decides from the console's origin and the tokens alone: only
// names, in a window of the program's own, are books beside themselves; no
// name at all, the desktop's help; the report there takes several books.
TEST(DesktopStartTest, AWindowOfItsOwnTakesEveryNameAsABook) {
  constexpr ConsoleOrigin kBefore = ConsoleOrigin::kThereBefore;
  constexpr ConsoleOrigin kOwn = ConsoleOrigin::kOwnWindow;
  const std::vector<Text> none;
  const std::vector<Text> one = {u"a.brl"};
  const std::vector<Text> two = {u"a.brl", u"b.brl"};
  struct Case {
    const char* what;
    ConsoleOrigin origin;
    std::vector<Text> options;
    std::vector<Text> files;
    std::string reading;
  };
  const Case cases[] = {
      // A console there before: as designed.
      {"two names in a console there before", kBefore, {}, two, "exchange"},
      {"one name in a console there before", kBefore, {}, one, "exchange"},
      {"nothing in a console there before", kBefore, {}, none, "exchange"},
      {"a report of two in a console there before", kBefore, {Token(u'I')}, two, "report"},
      // A window of its own.
      {"one book dropped", kOwn, {}, one, "beside"},
      {"two books dropped", kOwn, {}, two, "beside"},
      {"a double-click", kOwn, {}, none, "desktop help"},
      {"the entry that exchanges", kOwn, {Token(u'N')}, two, "beside"},
      {"the entry that reports", kOwn, {Token(u'I')}, two, "report each"},
      {"a quiet report", kOwn, {Token(u'I'), Token(u'Q')}, one, "report each quiet"},
      {"other options as designed", kOwn, {Token(u'L')}, two, "exchange blank"},
      {"help", kOwn, {Token(u'?')}, none, "help"},
      {"an unknown option", kOwn, {Token(u'X')}, two, "unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Described(ReadStartOptions(c.options, c.files, c.origin)), c.reading) << c.what;
  }
}

class DesktopCheckTest : public test_support::TempFolderTest {
 protected:
  // The check of a run in a window of its own.
  CheckedArguments Check(const std::vector<Text>& options, const std::vector<Text>& files) {
    const RunOptions read = ReadStartOptions(options, files, ConsoleOrigin::kOwnWindow);
    return CheckArguments(console_, files, std::get<OptionReading>(read.asked));
  }

  test_support::KeptOutput output_;
  console::Console console_{output_};
};

// "Buch prüfen" hands on several books, each checked at its own turn; one
// book is a report as ever, and no book the refusal as designed.
TEST_F(DesktopCheckTest, TheReportTakesSeveralBooks) {
  const Text a = Write("a.brl", "A\fB");
  const std::vector<Text> several = {a, NameOf("missing.brl"), a};
  const CheckedArguments reports = Check({Token(u'I')}, several);
  ASSERT_TRUE(std::holds_alternative<Request>(reports));
  const auto* each = std::get_if<ReportsRequest>(&std::get<Request>(reports));
  ASSERT_NE(each, nullptr);
  EXPECT_EQ(each->inputs, several);

  const CheckedArguments one = Check({Token(u'I')}, {a});
  ASSERT_TRUE(std::holds_alternative<Request>(one));
  EXPECT_TRUE(std::holds_alternative<ReportRequest>(std::get<Request>(one)));
  const CheckedArguments none = Check({Token(u'I')}, {});
  ASSERT_TRUE(std::holds_alternative<ExitStatus>(none));
  EXPECT_EQ(std::get<ExitStatus>(none), ExitStatus::kRefused);
}

TEST_F(DesktopCheckTest, ADoubleClickSaysHowToUseTheProgramFromTheDesktop) {
  const CheckedArguments checked = Check({}, {});
  ASSERT_TRUE(std::holds_alternative<ExitStatus>(checked));
  EXPECT_EQ(std::get<ExitStatus>(checked), ExitStatus::kSuccess);
  console_.Flush();
  if (!kWindows) GTEST_SKIP() << "only Windows starts the program from the desktop";
  const std::string program = "st_request_tests.exe";
  std::string path;
  codec::AppendUtf8(platform::ExecutablePath(), codec::LoneSurrogates::kReplace, path);
  const std::string line_end(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  std::string expected;
  for (const std::string& line :
       {std::string("So arbeiten Sie vom Desktop aus:"),
        std::string("Ziehen Sie ein Buch oder mehrere auf das Programm. Jedes Buch wird getauscht"),
        std::string("und neben sich gespeichert: Aus \"buch.brl\" wird \"buch_getauscht.brl\"."),
        std::string(
            "Oder richten Sie einmal \"Senden an\" ein: Drücken Sie Windows+R und geben Sie"),
        "\"" + path + "\" /E ein.",
        std::string("Dann tauschen oder prüfen Sie Bücher im Explorer über \"Senden an\"."),
        "Alle Optionen zeigt \"" + program + " /?\" in der Eingabeaufforderung.", std::string()}) {
    expected += line + line_end;
  }
  EXPECT_EQ(output_.written, expected);
}

}  // namespace
}  // namespace run
