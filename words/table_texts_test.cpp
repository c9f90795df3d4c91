#include "words/table_texts.h"

#include <gtest/gtest.h>

namespace run {
namespace {

TEST(TableTextsTest, AMisfitNamesItsCharacterPageLineAndTable) {
  const braille::CellMisfit misfit{U'\u00E4', 3, 5, u"de-eurobrl6"};
  EXPECT_EQ(CellMisfitMessage(misfit),
            u"Das Zeichen \"ä\" (Seite 3, Zeile 5) steht nicht in der Tabelle \"de-eurobrl6\"!");
  EXPECT_EQ(CellMisfitHint(misfit),
            u"Hinweis: Das Zeichen \"ä\" (Seite 3, Zeile 5) steht nicht in der Tabelle "
            u"\"de-eurobrl6\".");
  // A control character shows nothing of itself; a pattern above the BMP
  // stays whole.
  EXPECT_EQ(CharacterText(U'\t'), u"U+0009");
  EXPECT_EQ(CharacterText(U'\U0001D400'), u"\U0001D400");
}

}  // namespace
}  // namespace run
