#include "words/book_hints.h"

#include <gtest/gtest.h>

namespace run {
namespace {

TEST(BookHintsTest, TheMergeHintNamesThePagesAndTheFormatTheyBreak) {
  EXPECT_EQ(LastPagesMergeHint(4),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim "
            u"Tausch verschmelzen die Seiten 3 und 4 zu einer Seite.");
  EXPECT_EQ(LastPagesMergeHint(2, braille::TargetFormat{25, 40}),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die "
            u"Seiten 1 und 2 zu einer Seite und sprengen so das Format 25 Zeilen, 40 Zeichen.");
  EXPECT_EQ(LastPagesMergeHint(10, braille::TargetFormat{1, 1}),
            u"Hinweis: Die letzte Seite endet ohne Seitenvorschub: Beim Tausch verschmelzen die "
            u"Seiten 9 und 10 zu einer Seite und sprengen so das Format 1 Zeile, 1 Zeichen.");
}

}  // namespace
}  // namespace run
