/*
 * Checks the Windows-1252 codec in both directions, with texts long enough to reach the block
 * loops as well as the unit-by-unit tails. Bytes are decoded and encoded back to show that nothing
 * is lost, and characters without a byte must be refused by the exact encoder but shown as "?" by
 * the display one.
 */
#include "codec/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace codec {
namespace {

TEST(Cp1252Test, EveryByteDecodesAndEncodesBack) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  std::u16string text;
  Decode1252(bytes, text);
  ASSERT_EQ(text.size(), bytes.size());
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0x9F], u'\u0178');
  EXPECT_EQ(text[0xE4], u'\u00E4');
  std::string back;
  EXPECT_TRUE(Encode1252Exact(text, back));
  EXPECT_EQ(back, bytes);
}

TEST(Cp1252Test, OnlyTheFiveUndefinedBytesKeepTheirControlCharacter) {
  for (char16_t c = 0x80; c <= 0x9F; ++c) {
    const bool kept = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    std::string out;
    EXPECT_EQ(Encode1252Exact(std::u16string(1, c), out), kept) << static_cast<int>(c);
    if (kept) {
      EXPECT_EQ(out, std::string(1, static_cast<char>(c)));
    }
  }
}

// Blocks of 32 without a byte from 0x80..0x9F go over in vector code; every
// byte of that range must take the slow lane wherever it stands in a block.
TEST(Cp1252Test, HighControlBytesAnywhereInAFastBlock) {
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    // Steps of 7 give the offsets 0 to 63, which include the first byte of the first block and the
    // last of the second.
    for (std::size_t at = 0; at < 64; at += 7) {
      SCOPED_TRACE(testing::Message() << std::hex << byte << " at " << std::dec << at);
      std::string bytes(64, 'x');
      bytes[at] = static_cast<char>(byte);
      std::u16string text;
      Decode1252(bytes, text);
      std::u16string expected(64, u'x');
      std::u16string one;
      // A single byte is too short for a block and is decoded by the tail loop, which gives the
      // expected unit independently of the block path.
      Decode1252(std::string(1, static_cast<char>(byte)), one);
      expected[at] = one[0];
      EXPECT_EQ(text, expected);
      std::string back;
      EXPECT_TRUE(Encode1252Exact(text, back));
      EXPECT_EQ(back, bytes);
    }
  }
}

TEST(Cp1252Test, CharactersAnywhereInLongAsciiRuns) {
  // With 31 units before them, the two characters fall on either side of a block border.
  for (std::size_t before = 0; before < 40; ++before) {
    SCOPED_TRACE(before);
    const std::u16string ascii_before(before, u'a');
    const std::u16string ascii_after(20, u'b');
    std::string out;
    EXPECT_TRUE(Encode1252Exact(ascii_before + u"\u20AC\u00E4" + ascii_after, out));
    EXPECT_EQ(out, std::string(before, 'a') + "\x80\xE4" + std::string(20, 'b'));
    // `out` still holds the earlier bytes and is unspecified after a refusal, so only the result
    // is checked.
    EXPECT_FALSE(Encode1252Exact(ascii_before + u"\u0100" + ascii_after, out));
  }
}

TEST(Cp1252Test, DisplayShowsOneQuestionMarkPerCharacter) {
  // The pair gives one "?"; the lone low surrogate, the high one with no low one after it, and
  // U+0100 give one each.
  EXPECT_EQ(Encode1252ForDisplay(u"a\U0001F600b\xDC80\xD800\u0100"), "a?b???");
}

}  // namespace
}  // namespace codec
