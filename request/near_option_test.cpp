#include "request/near_option.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/platform.h"

namespace run {
namespace {

using platform::Text;
using platform::TextView;

TEST(EditDistanceTest, CountsAddedLeftOutChangedAndSwappedCodeUnits) {
  struct Case {
    TextView from;
    TextView to;
    std::size_t edits;
  };
  const Case cases[] = {
      {u"", u"", 0},         {u"abc", u"abc", 0},        {u"", u"ab", 2},       {u"abc", u"ab", 1},
      {u"ab", u"abc", 1},    {u"abc", u"axc", 1},        {u"abcd", u"acbd", 1}, {u"ba", u"ab", 1},
      {u"abcd", u"badc", 2}, {u"kitten", u"sitting", 3}, {u"ca", u"abc", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.from, c.to), c.edits)
        << testing::PrintToString(Text(c.from)) << " " << testing::PrintToString(Text(c.to));
  }
}

struct NearCase {
  TextView typed;
  std::optional<TextView> meant;
};

void ExpectNear(const NearCase& c) {
  const std::optional<std::u16string_view> near = NearOption(c.typed);
  EXPECT_EQ(near ? std::optional<Text>(Text(*near)) : std::nullopt,
            c.meant ? std::optional<Text>(Text(*c.meant)) : std::nullopt)
      << testing::PrintToString(Text(c.typed));
}

TEST(NearOptionTest, NamesTheOptionMeantOnPosix) {
  if (platform::kArgumentConvention != platform::ArgumentConvention::kPosix) GTEST_SKIP();
  const NearCase cases[] = {
      // Two neighbours swapped, a letter left out, added or changed, in any case.
      {u"--liese", u"--leise"},
      {u"--LEISE", u"--leise"},
      {u"--inof", u"--info"},
      {u"--versio", u"--version"},
      {u"--hellp", u"--help"},
      {u"--bletter", u"--blaetter"},
      // Two edits are near, three not.
      {u"--lis", u"--leise"},
      {u"--lxyzse", std::nullopt},
      // Typed short, the short name; typed long, the long one.
      {u"-leise", u"-q"},
      {u"-help", u"-h"},
      {u"--q", u"--leise"},
      // An option of one letter typed for another is no typo; a letter
      // doubled or added is.
      {u"-x", std::nullopt},
      {u"-ii", u"-i"},
      {u"-xyz", std::nullopt},
      {u"-qx", u"-q"},
      // Of equally near ones the first in the table: -l before -w.
      {u"-wl", u"-l"},
      {u"--nichts", std::nullopt},
  };
  for (const NearCase& c : cases) ExpectNear(c);
}

TEST(NearOptionTest, NamesTheOptionMeantOnWindows) {
  if (platform::kArgumentConvention != platform::ArgumentConvention::kWindows) GTEST_SKIP();
  const NearCase cases[] = {
      {u"/II", u"/I"},          {u"/ii", u"/I"},      {u"/X", std::nullopt},
      {u"/Dir", std::nullopt},  {u"/", std::nullopt}, {u"/INFO", std::nullopt},
      {u"/Help", std::nullopt},
  };
  for (const NearCase& c : cases) ExpectNear(c);
}

}  // namespace
}  // namespace run
