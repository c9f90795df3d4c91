/*
 * Runs RefuseMisuse on a console that writes into a kept output and checks the text of either
 * screen. Both screen tests go through Refused, which also expects kRefused; the last test checks
 * only which screen a quiet run gets.
 */
#include "request/misuse_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "console/format.h"
#include "platform/platform.h"
#include "testing/kept_output.h"

namespace run {
namespace {

// The console's line end, and the help option a short refusal names.
const bool kWindows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;
const std::string kEnd = kWindows ? "\r\n" : "\n";

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

std::string Refused(MisuseScreen screen) {
  test_support::KeptOutput output;
  {
    // The console has its own block, so it is flushed and destroyed before `written` is read.
    console::Console console(output);
    EXPECT_EQ(RefuseMisuse(console, screen, {u"Warum.", u"Und noch."}), ExitStatus::kRefused);
    console.FlushAtExit();
  }
  return output.written;
}

TEST(MisuseRefusalTest, TheDesignedScreenEndsWithWhyAfterTheHelpScreen) {
  const std::string written = Refused(MisuseScreen::kWithHelp);
  EXPECT_EQ(written.rfind("Dieses Programm tauscht", 0), 0u) << written;
  // The line end before "Warum." shows that the reasons start on a line of their own, below the
  // help screen.
  EXPECT_TRUE(written.ends_with(kEnd + "Warum." + kEnd + "Und noch." + kEnd)) << written;
  EXPECT_EQ(written.find("Hilfe: "), std::string::npos) << written;
}

TEST(MisuseRefusalTest, TheShortScreenSaysWhyAndWhereTheHelpIs) {
  const std::string help = kWindows ? "/?" : "--help";
  EXPECT_EQ(Refused(MisuseScreen::kShort), "Warum." + kEnd + "Und noch." + kEnd +
                                               "Hilfe: " + Narrow(console::ExecutableFileName()) +
                                               " " + help + kEnd);
}

TEST(MisuseRefusalTest, AQuietRunTakesTheShortScreen) {
  EXPECT_EQ(MisuseScreenFor(true), MisuseScreen::kShort);
  EXPECT_EQ(MisuseScreenFor(false), MisuseScreen::kWithHelp);
}

}  // namespace
}  // namespace run
