/*
 * Checks which encoding a save tries first and which bytes EncodeText hands on for it. Cases about
 * content go through a helper that joins the blocks into one string, so they see no block
 * boundaries; those that need the return value or the block sizes call EncodeText directly. The
 * code page is fixed, so the results do not hang on the machine's own setting.
 */
#include "program/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/test_literals.h"

namespace {

using platform::Text;
using platform::TextView;

constexpr std::uint32_t kWindows1252 = 1252;

// Drops the result of EncodeText, so a refused character would show here only as missing bytes.
std::string Encode(TextEncoding encoding, const std::vector<TextView>& pieces) {
  std::string bytes;
  EncodeText(encoding, kWindows1252, pieces,
             [&bytes](std::string_view block) { bytes.append(block); });
  return bytes;
}

TEST(EncodeTextTest, RefusesWhatWindows1252LacksInsteadOfReplacingIt) {
  const auto ansi = [](TextView text) {
    return EncodeText(TextEncoding::kAnsi, kWindows1252, std::vector<TextView>{text},
                      [](std::string_view) {});
  };
  EXPECT_TRUE(ansi(u""));
  EXPECT_TRUE(ansi(Units(u"plain\r\n\f\0text")));
  // Windows-1252 assigns no character to the bytes 81 and 9D, yet the control characters of those
  // values must not count as lacking.
  EXPECT_TRUE(ansi(u"Grüße, 5 €, \u0081\u009D\u00FF"));
  EXPECT_FALSE(ansi(u"Я"));
  EXPECT_FALSE(ansi(u"a\u0100"));  // Ā would become A
  EXPECT_FALSE(ansi(u"\U0001F600"));
  EXPECT_FALSE(ansi(Text(1, char16_t{0xD800})));
}

TEST(SaveEncodingTest, KeepsTheMarkOfTheLoadElseTriesTheAnsiCodePage) {
  using E = TextEncoding;
  EXPECT_EQ(SaveEncoding(std::nullopt, kWindows1252), E::kAnsi);
  EXPECT_EQ(SaveEncoding(E::kAnsi, kWindows1252), E::kAnsi);
  EXPECT_EQ(SaveEncoding(std::nullopt, platform::kUtf8CodePage), E::kUtf8);
  // A list loaded from a file with a mark is saved as it came.
  EXPECT_EQ(SaveEncoding(E::kUtf16BigEndian, kWindows1252), E::kUtf16BigEndian);
  EXPECT_EQ(SaveEncoding(E::kUtf8, kWindows1252), E::kUtf8);
}

TEST(EncodeTextTest, WritesTheMarkAndTheText) {
  const std::vector<TextView> pieces = {u"a\u00E4", u"\u20AC\U0001F600"};
  using E = TextEncoding;
  EXPECT_EQ(Encode(E::kAnsi, {u"a\u00E4\u20AC\r\n"}), "a\xE4\x80\r\n");
  EXPECT_EQ(Encode(E::kUtf8, pieces),
            "\xEF\xBB\xBF"
            "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
  // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
  // give DE00.
  EXPECT_EQ(Encode(E::kUtf16LittleEndian, pieces), Bytes("\xFF\xFE"
                                                         "a\0\xE4\0\xAC\x20\x3D\xD8\x00\xDE"));
  EXPECT_EQ(Encode(E::kUtf16BigEndian, pieces), Bytes("\xFE\xFF\0a\0\xE4\x20\xAC\xD8\x3D\xDE\x00"));
}

TEST(EncodeTextTest, AnEmptyTextHasNoMark) {
  for (const TextEncoding encoding :
       {TextEncoding::kAnsi, TextEncoding::kUtf8, TextEncoding::kUtf16LittleEndian}) {
    EXPECT_EQ(Encode(encoding, {}), "");
    // Pieces that are all empty must count as an empty text too, so the number of pieces cannot
    // decide about the mark.
    EXPECT_EQ(Encode(encoding, {u"", u""}), "");
  }
}

TEST(EncodeTextTest, WritesALoneSurrogateAsReplacementInUtf8) {
  const Text lone_high(1, char16_t{0xD800});
  const Text lone_low(1, char16_t{0xDC00});
  // Pieces never split a pair, so a half at the end of one piece is alone.
  EXPECT_EQ(Encode(TextEncoding::kUtf8, {u"a" + lone_high, lone_low + u"b"}),
            "\xEF\xBB\xBF"
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

TEST(EncodeTextTest, LargeTextsGoInBlocksWithoutSplittingACharacter) {
  // Pairs at every position, so that every chunk boundary meets one.
  Text text;
  while (text.size() < 3 * kEncodedBlockSize) text += u"x\U0001F600";
  std::string expected = "\xEF\xBB\xBF";
  // Each round above added three units, x and a surrogate pair, which make five bytes: 786432
  // units give 262144 rounds and 1310720 bytes after the mark.
  for (std::size_t i = 0; i < text.size() / 3; ++i) expected += "x\xF0\x9F\x98\x80";

  std::vector<std::size_t> block_sizes;
  std::string bytes;
  EncodeText(TextEncoding::kUtf8, kWindows1252, std::vector<TextView>{text},
             [&](std::string_view block) {
               block_sizes.push_back(block.size());
               bytes.append(block);
             });
  EXPECT_EQ(bytes, expected);
  // With a single block, no boundary would have been tested.
  ASSERT_GT(block_sizes.size(), 1u);
  for (const std::size_t size : block_sizes) EXPECT_LE(size, 2 * kEncodedBlockSize);
}

}  // namespace
