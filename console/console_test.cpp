#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/kept_output.h"

namespace console {
namespace {

// The lines of a run: banner, a stage that succeeds, a report line the user
// asked for, then a stage that fails.
std::string Lines(bool quiet, bool fail) {
  test_support::KeptOutput output;
  {
    Console console(output);
    if (quiet) console.BeQuiet();
    console.WriteLine(u"Banner");
    console.WriteText(u"Lade...");
    console.WriteLine(u"OK.");
    console.WriteRequestedLine(u"Seiten: 2");
    console.WriteText(u"Speichere...");
    if (fail) {
      console.Beep();
      console.WriteLine(u"Fehler!");
      console.WriteLine(u"Nicht gespeichert!");
    } else {
      console.WriteLine(u"OK.");
    }
    console.FlushAtExit();
  }
  // The console's own line end, LF on POSIX and CR LF on Windows, as "|".
  const std::string line_end(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  std::string lines;
  for (std::size_t at = 0; at < output.written.size();) {
    if (output.written.compare(at, line_end.size(), line_end) == 0) {
      lines += '|';
      at += line_end.size();
    } else {
      lines += output.written[at++];
    }
  }
  return lines;
}

TEST(ConsoleTest, AQuietRunWritesOnlyWhatReportsAProblemAndWhatWasAskedFor) {
  EXPECT_EQ(Lines(false, false), "Banner|Lade...OK.|Seiten: 2|Speichere...OK.|");
  EXPECT_EQ(Lines(true, false), "Seiten: 2|");
  EXPECT_EQ(Lines(true, true), "Seiten: 2|Speichere...Fehler!|Nicht gespeichert!|");
  EXPECT_EQ(Lines(false, true),
            "Banner|Lade...OK.|Seiten: 2|Speichere...Fehler!|Nicht gespeichert!|");
}

}  // namespace
}  // namespace console
