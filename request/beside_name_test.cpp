/*
 * Checks BesideName against pairs of input and output names, both written with "/" and turned into
 * the build's own separator before they are used.
 */
#include "request/beside_name.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace run {
namespace {

// A name written with "/" between folders, in this build's own separator.
platform::Text Native(std::u16string_view name) {
  platform::Text text(name);
  std::replace(text.begin(), text.end(), u'/', platform::kPathSeparator);
  return text;
}

TEST(BesideNameTest, TheMarkGoesBeforeTheExtensionOfTheFileName) {
  // In "band.2/buch" the last dot lies before the file name and in ".brl" it is the name's first
  // character, so both get the mark at the end.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"band/buch.brl", u"band/buch_getauscht.brl"},
      {u"buch", u"buch_getauscht"},
      {u"buch.brl", u"buch_getauscht.brl"},
      {u"band.2/buch", u"band.2/buch_getauscht"},
      {u".brl", u".brl_getauscht"},
      {u"band/.brl", u"band/.brl_getauscht"},
      {u"buch.teil.1.brl", u"buch.teil.1_getauscht.brl"},
      {u"buch.", u"buch_getauscht."},
      {u"/buch.brl", u"/buch_getauscht.brl"},
  };
  for (const auto& [input, beside] : cases) {
    EXPECT_EQ(BesideName(Native(input)), Native(beside)) << testing::PrintToString(Native(input));
  }
}

}  // namespace
}  // namespace run
