/*
 * Pins the exact German sentences for a format of 25 lines and 40 characters. The first test
 * covers the report's line and hints, the second the exchange's message and its choice between a
 * page and a line. Findings are filled in by hand, so no book is read here.
 */
#include "words/target_format_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace run {
namespace {

using braille::FormatFindings;
using platform::Text;

constexpr braille::TargetFormat k25x40{25, 40};

TEST(TargetFormatTextsTest, SaysWhetherTheBookFitsAndWhatDoesNot) {
  struct Case {
    const char* what;
    FormatFindings findings;
    Text line;
    std::vector<Text> hints;
  };
  const Case cases[] = {
      {"fits", {}, u"Zielformat 25 Zeilen, 40 Zeichen: passt", {}},
      {"one page too long",
       {.pages_over = 1, .first_page = 18, .first_page_lines = 29},
       u"Zielformat 25 Zeilen, 40 Zeichen: passt nicht",
       {u"Hinweis: 1 Seite hat mehr als 25 Zeilen: Seite 18 (29 Zeilen)."}},
      {"three pages too long",
       {.pages_over = 3, .first_page = 18, .first_page_lines = 29},
       u"Zielformat 25 Zeilen, 40 Zeichen: passt nicht",
       {u"Hinweis: 3 Seiten haben mehr als 25 Zeilen: Seite 18 (29 Zeilen) und 2 weitere."}},
      {"one line too long",
       {.lines_over = 1, .first_line_page = 2, .first_line = 3, .first_line_characters = 45},
       u"Zielformat 25 Zeilen, 40 Zeichen: passt nicht",
       {u"Hinweis: 1 Zeile hat mehr als 40 Zeichen: Seite 2, Zeile 3 (45 Zeichen)."}},
      {"both",
       {3, 18, 29, 558, 1, 1, 41},
       u"Zielformat 25 Zeilen, 40 Zeichen: passt nicht",
       {u"Hinweis: 3 Seiten haben mehr als 25 Zeilen: Seite 18 (29 Zeilen) und 2 weitere.",
        u"Hinweis: 558 Zeilen haben mehr als 40 Zeichen: Seite 1, Zeile 1 (41 Zeichen) und 557 "
        u"weitere."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TargetFormatLine(k25x40, c.findings), c.line) << c.what;
    // Compares the whole vector, so a surplus hint or a changed order fails as well.
    EXPECT_EQ(TargetFormatHints(k25x40, c.findings), c.hints) << c.what;
  }
  // A limit of one line must read "1 Zeile" in the format and in the hint, apart from the number
  // of pages over it.
  EXPECT_EQ(TargetFormatLine({1, 1}, {}), u"Zielformat 1 Zeile, 1 Zeichen: passt");
  EXPECT_EQ(TargetFormatHints({1, 1}, {.pages_over = 1, .first_page = 1, .first_page_lines = 2}),
            std::vector<Text>{u"Hinweis: 1 Seite hat mehr als 1 Zeile: Seite 1 (2 Zeilen)."});
}

TEST(TargetFormatTextsTest, TheExchangeNamesWhatComesFirstInTheBook) {
  struct Case {
    const char* what;
    FormatFindings findings;
    Text message;
  };
  const Text page = u"Das Buch passt nicht ins Format 25 Zeilen, 40 Zeichen (Seite 18: 29 Zeilen)!";
  const Text line =
      u"Das Buch passt nicht ins Format 25 Zeilen, 40 Zeichen (Seite 18, Zeile 3: 45 Zeichen)!";
  const Case cases[] = {
      {"a page", {.pages_over = 1, .first_page = 18, .first_page_lines = 29}, page},
      {"a line",
       {.lines_over = 1, .first_line_page = 18, .first_line = 3, .first_line_characters = 45},
       line},
      {"a line on an earlier page", {1, 19, 29, 1, 18, 3, 45}, line},
      {"a line on a later page", {1, 18, 29, 1, 19, 3, 45}, page},
      {"a line within the page's first 25", {1, 18, 29, 1, 18, 3, 45}, line},
      {"the page's last line within the format",
       {1, 18, 29, 1, 18, 25, 45},
       u"Das Buch passt nicht ins Format 25 Zeilen, 40 Zeichen (Seite 18, Zeile 25: 45 Zeichen)!"},
      {"the line the page goes beyond with", {1, 18, 29, 1, 18, 26, 45}, page},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMismatchMessage(k25x40, c.findings), c.message) << c.what;
  }
  // The typed text is quoted back unchanged, incomplete as it is.
  EXPECT_EQ(InvalidFormatMessage(u"25x"), u"Das Format \"25x\" ist ungültig!");
}

}  // namespace
}  // namespace run
