#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/kept_output.h"

namespace console {
namespace {

// What was written, the console's own line end (LF on POSIX and CR LF on
// Windows) as "|".
std::string Shown(const std::string& written) {
  const std::string line_end(platform::kConsoleLineEnd.begin(), platform::kConsoleLineEnd.end());
  std::string lines;
  for (std::size_t at = 0; at < written.size();) {
    if (written.compare(at, line_end.size(), line_end) == 0) {
      lines += '|';
      at += line_end.size();
    } else {
      lines += written[at++];
    }
  }
  return lines;
}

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
  return Shown(output.written);
}

TEST(ConsoleTest, AQuietRunWritesOnlyWhatReportsAProblemAndWhatWasAskedFor) {
  EXPECT_EQ(Lines(false, false), "Banner|Lade...OK.|Seiten: 2|Speichere...OK.|");
  EXPECT_EQ(Lines(true, false), "Seiten: 2|");
  EXPECT_EQ(Lines(true, true), "Seiten: 2|Speichere...Fehler!|Nicht gespeichert!|");
  EXPECT_EQ(Lines(false, true),
            "Banner|Lade...OK.|Seiten: 2|Speichere...Fehler!|Nicht gespeichert!|");
}

// Three books in one run, each begun with ResumeQuiet: one refused, one
// that goes well, one whose load fails. Each problem shows that book's lines
// from its beep on, and no book's lines after it.
TEST(ConsoleTest, AQuietRunHoldsBackAgainForEachBook) {
  for (const bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "quiet" : "not quiet");
    test_support::KeptOutput output;
    Console console(output);
    if (quiet) console.BeQuiet();
    console.WriteLine(u"Banner");
    console.ResumeQuiet();
    console.Beep();
    console.WriteLine(u"Fehlt!");
    console.ResumeQuiet();
    console.WriteLine(u"");
    console.WriteText(u"Lade gut...");
    console.WriteLine(u"OK.");
    console.ResumeQuiet();
    console.WriteLine(u"");
    console.WriteText(u"Lade kaputt...");
    console.Beep();
    console.WriteLine(u"Fehler!");
    console.FlushAtExit();
    EXPECT_EQ(Shown(output.written), quiet
                                         ? "Fehlt!|Lade kaputt...Fehler!|"
                                         : "Banner|Fehlt!||Lade gut...OK.||Lade kaputt...Fehler!|");
  }
}

}  // namespace
}  // namespace console
