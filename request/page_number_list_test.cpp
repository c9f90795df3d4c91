/*
 * Tests ParsePageNumberList against a table of written lists, each paired with the ranges it must
 * give or with nothing where it must be refused.
 */
#include "request/page_number_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace run {
namespace {

using braille::BraillePageList;
using braille::PageNumberKind;

TEST(PageNumberListTest, ReadsNumbersAsTheReportWritesThem) {
  constexpr PageNumberKind kMain = PageNumberKind::kMain;
  constexpr PageNumberKind kP = PageNumberKind::kPreliminary;
  constexpr PageNumberKind kT = PageNumberKind::kTranscriber;
  struct Case {
    std::u16string_view list;
    std::optional<BraillePageList> ranges;
  };
  // Several rows differ by one detail: 999999 is read and 1000000 refused; "p1-4" takes the kind
  // of its start, while "1-p4" is refused because its end names a kind the start does not have.
  const Case cases[] = {
      {u"37", BraillePageList{{kMain, 37, 37}}},
      {u"p3", BraillePageList{{kP, 3, 3}}},
      {u"T1", BraillePageList{{kT, 1, 1}}},
      {u"12-15", BraillePageList{{kMain, 12, 15}}},
      {u"p1-p4,37", BraillePageList{{kP, 1, 4}, {kMain, 37, 37}}},
      {u"p1-4", BraillePageList{{kP, 1, 4}}},
      {u"999999", BraillePageList{{kMain, 999999, 999999}}},
      {u"", std::nullopt},
      {u"0", std::nullopt},
      {u"1000000", std::nullopt},
      {u"5-3", std::nullopt},
      {u"p1-t4", std::nullopt},
      {u"1-p4", std::nullopt},
      {u"1,", std::nullopt},
      {u",1", std::nullopt},
      {u"x1", std::nullopt},
      {u"p", std::nullopt},
      {u"1 ", std::nullopt},
  };
  for (const Case& c : cases) {
    // Narrowing to char serves the failure message only, and the lists here are plain ASCII.
    EXPECT_EQ(ParsePageNumberList(c.list), c.ranges) << std::string(c.list.begin(), c.list.end());
  }
}

}  // namespace
}  // namespace run
