/*
 * Compares whole hint texts, so that a change to the wording, the spacing or the full stop fails a
 * test. The merge hint is called directly; the hints on missing form feeds and long pages go
 * through ExchangeHints, which must return them and no other.
 */
#include "words/book_hints.h"

#include <gtest/gtest.h>

#include <vector>

namespace run {
namespace {

TEST(BookHintsTest, TheMergeHintNamesThePagesAndTheFormatTheyBreak) {
  EXPECT_EQ(LastPagesMergeHint(4),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim "
            u"Tausch verschmelzen die Seiten 3 und 4 zu einer Seite.");
  EXPECT_EQ(LastPagesMergeHint(2, braille::TargetFormat{25, 40}),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die "
            u"Seiten 1 und 2 zu einer Seite und sprengen so das Format 25 Zeilen, 40 Zeichen.");
  // A format of one line shows the singular "Zeile".
  EXPECT_EQ(LastPagesMergeHint(10, braille::TargetFormat{1, 1}),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die "
            u"Seiten 9 und 10 zu einer Seite und sprengen so das Format 1 Zeile, 1 Zeichen.");
}

TEST(BookHintsTest, TheHintsOnLongPagesNameTheCutWithTheFullPagesLines) {
  // Only the page count is set, so this case rests on the shape's defaults. The 25 is the fallback
  // for a book without full pages.
  braille::BookShape no_form_feed;
  no_form_feed.pages = 1;
  EXPECT_EQ(ExchangeHints(no_form_feed, u"/Z:"),
            std::vector<platform::Text>{u"Hinweis: Kein Seitenvorschub: Es gibt nichts zu "
                                        u"tauschen. (/Z:25 teilt sie nach 25 Zeilen.)"});
  braille::BookShape long_pages;
  long_pages.pages = 4;
  long_pages.holds_form_feed = true;
  // With one long page, no parenthesis follows "29 Zeilen". The advice takes the 27 of the full
  // pages, not the 29.
  long_pages.long_pages =
      braille::LongPages{.full_lines = 27, .first_page = 3, .first_page_lines = 29, .count = 1};
  EXPECT_EQ(ExchangeHints(long_pages, u"-z "),
            std::vector<platform::Text>{
                u"Hinweis: Seite 3 hat 29 Zeilen, die vollen Seiten 27: Der Drucker bricht sie "
                u"um, und die Seiten danach landen auf der falschen Blattseite. (-z 27 teilt sie "
                u"nach 27 Zeilen.)"});
}

}  // namespace
}  // namespace run
