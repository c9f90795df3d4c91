// The Windows side of the text services: where a piece of a double-byte or
// UTF-8 file may be cut, and the code pages of the console.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/win32/character_boundary.h"

namespace platform::win32 {
namespace {

struct BoundaryCase {
  std::uint32_t code_page;
  std::string_view bytes;
  std::size_t whole;
};

TEST(CharacterBoundaryTest, APieceEndsAfterItsLastWholeCharacter) {
  const BoundaryCase cases[] = {
      {1252, "", 0},
      {1252, "ab\x81", 3},  // single-byte code pages decode every byte
      // Shift-JIS: 0x81 opens a pair, and may also stand second in one.
      {932, "a\x81", 1},
      {932, "a\x81\x40", 3},
      {932, "\x81\x81", 2},      // a pair whose second byte looks like a first
      {932, "\x81\x81\x81", 2},  // ... followed by an unfinished pair
      {932, "\x81", 0},
      {932, "\xA1", 1},  // a single-byte katakana
      // UTF-8
      {65001, "a\xC3", 1},
      {65001, "a\xC3\xBC", 3},
      {65001, "\xE2\x82", 0},
      {65001, "\xE2\x82\xAC", 3},
      {65001, "\xF0\x9F\x98", 0},
      {65001, "\xF0\x9F\x98\x80", 4},
      {65001, "\x80\x80\x80\x80", 4},  // stray continuation bytes complete nothing
  };
  for (const BoundaryCase& c : cases) {
    EXPECT_EQ(WholeCharactersLength(c.code_page, c.bytes), c.whole)
        << "code page " << c.code_page << ", " << c.bytes.size() << " bytes";
  }
}

TEST(Win32CodePagesTest, TheConsoleCodePageCarriesItsOwnBytes) {
  // "ü" on a console with code page 850, and redirected under code page 1252.
  EXPECT_EQ(EncodeForDisplay(850, u"dürfen"), "d\x81rfen");
  EXPECT_EQ(EncodeForDisplay(1252, u"dürfen"), "d\xFCrfen");
  std::string exact;
  EXPECT_FALSE(EncodeExact(850, u"€", exact));
  exact.clear();
  EXPECT_TRUE(EncodeExact(1252, u"€", exact));
  EXPECT_EQ(exact, "\x80");
}

TEST(Win32CodePagesTest, RedirectedOutputUsesTheAnsiCodePage) {
  EXPECT_EQ(RedirectedOutputCodePage(), AnsiCodePage());
}

}  // namespace
}  // namespace platform::win32
