/*
 * Runs the format parser over a table of accepted and refused texts, comparing the whole optional
 * each time.
 */
#include "report/target_format.h"

#include <gtest/gtest.h>

#include <string>

namespace braille {
namespace {

TEST(TargetFormatTest, ReadsLinesAndCharacters) {
  struct Case {
    std::u16string text;
    std::optional<TargetFormat> format;
  };
  // Leading zeros are accepted, so "025x040" equals 25x40, while 0 and 10000 fall just outside the
  // range on either side. 99999999999 is too large even for 32 bits.
  const Case cases[] = {
      {u"25x40", TargetFormat{25, 40}},
      {u"28X36", TargetFormat{28, 36}},
      {u"1x1", TargetFormat{1, 1}},
      {u"9999x9999", TargetFormat{9999, 9999}},
      {u"025x040", TargetFormat{25, 40}},
      {u"25", std::nullopt},
      {u"25x", std::nullopt},
      {u"x40", std::nullopt},
      {u"0x40", std::nullopt},
      {u"25x0", std::nullopt},
      {u"10000x40", std::nullopt},
      {u"25x10000", std::nullopt},
      {u"99999999999x40", std::nullopt},
      {u"axb", std::nullopt},
      {u"+25x40", std::nullopt},
      {u"-25x40", std::nullopt},
      {u"25x-40", std::nullopt},
      {u" 25x40", std::nullopt},
      {u"25 x40", std::nullopt},
      {u"25x40 ", std::nullopt},
      {u"25x40x3", std::nullopt},
      {u"25*40", std::nullopt},
      {u"\uFF12\uFF15x40", std::nullopt},  // full-width digits
      {u"", std::nullopt},
  };
  for (const Case& c : cases) {
    // The cases have no names, so a failure prints the index in the array, counted from 0.
    EXPECT_EQ(ParseTargetFormat(c.text), c.format) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace braille
