// Our reading of the field's display tables against the library that the
// tables belong to: every table of the installed folder, every character its
// lines give, and every cell it writes, in both directions through
// lou_charToDots and lou_dotsToChar. Linux only, where the library is
// installed for the tests (pkg-config liblouis); the program never links it.
#include <gtest/gtest.h>
#include <liblouis.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "codec/utf8.h"
#include "tables/table_folders.h"
#include "tables/table_library.h"
#include "tables/table_name.h"

namespace tables {
namespace {

// The library's form of a cell: this bit set, dot n in bit n - 1, the
// virtual dots 9 to f in the bits above dot 8.
constexpr widechar kLibraryDots = 0x8000;
constexpr widechar kLibraryVirtualDots = 0x7F00;

std::string Utf8(platform::TextView text) {
  std::string bytes;
  EXPECT_TRUE(codec::AppendUtf8(text, codec::LoneSurrogates::kRefuse, bytes));
  return bytes;
}

std::string Hex(unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  do {
    hex.insert(hex.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "U+" + hex;
}

TEST(DisplayTableReferenceTest, EveryTableReadsAndWritesAsTheLibraryDoes) {
  const platform::Text folder = InstalledTableFolder();
  const TableLibrary library({folder});
  const std::vector<platform::Text> names = library.Names();
  for (const platform::TextView needed : {u"de-eurobrl6", u"de-de", u"en-us-brf", u"unicode"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end())
        << Utf8(needed) << " is missing from " << Utf8(folder);
  }
  std::size_t characters_compared = 0;
  std::size_t cells_compared = 0;
  for (const platform::Text& name : names) {
    SCOPED_TRACE(Utf8(name));
    const std::string table_list =
        Utf8(PathInFolder(folder, name + platform::Text(kTableFileEnding)));
    const std::optional<std::vector<CellRule>> rules = library.Rules(name);
    ASSERT_TRUE(rules.has_value());
    const DisplayTable table(*rules);

    std::set<char32_t> characters;
    for (const CellRule& rule : *rules) characters.insert(rule.character);
    for (const char32_t character : characters) {
      widechar in = character;
      widechar out = 0;
      ASSERT_EQ(lou_charToDots(table_list.c_str(), &in, &out, 1, 0), 1);
      ASSERT_NE(out & kLibraryDots, 0u) << Hex(character);
      const std::optional<Dots> ours = table.DotsOf(character);
      if ((out & kLibraryVirtualDots) != 0) {
        EXPECT_EQ(ours, std::nullopt) << Hex(character) << " has virtual dots";
      } else {
        EXPECT_EQ(ours, std::optional<Dots>(out & 0xFF)) << Hex(character);
      }
      ++characters_compared;
    }

    for (unsigned dots = 0; dots < 256; ++dots) {
      const std::optional<char32_t> ours = table.CharacterOf(static_cast<Dots>(dots));
      if (!ours) continue;
      widechar in = kLibraryDots | dots;
      widechar out = 0;
      ASSERT_EQ(lou_dotsToChar(table_list.c_str(), &in, &out, 1, 0), 1);
      EXPECT_EQ(Hex(out), Hex(*ours)) << "dots " << Hex(dots);
      ++cells_compared;
    }
  }
  lou_free();
  std::cout << names.size() << " tables of " << Utf8(folder) << ": " << characters_compared
            << " characters read and " << cells_compared << " cells written, compared\n";
  EXPECT_GT(names.size(), 0u);
}

}  // namespace
}  // namespace tables
