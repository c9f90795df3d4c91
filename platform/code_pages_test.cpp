// The text services: code pages and upper-casing.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

using platform::Text;

std::string AllBytes() {
  std::string bytes;
  // The counter is an int because an 8-bit one could never reach 256 and would loop without end.
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

TEST(DecodeAnsiTest, EveryByteDecodesAndEncodesBackToItself) {
  const std::string bytes = AllBytes();
  Text text = u"kept";
  EXPECT_EQ(platform::DecodeAnsi(platform::AnsiCodePage(), bytes, true, text), bytes.size());
  // 4 + 256 = 260 code units: the count takes the ANSI code page to be single-byte, one code unit
  // for each byte. Decoding appends, so "kept" must still stand in front.
  ASSERT_EQ(text.size(), 4 + bytes.size());
  EXPECT_EQ(text.substr(0, 4), u"kept");

  std::string encoded = "kept";
  ASSERT_TRUE(platform::EncodeExact(platform::AnsiCodePage(), text.substr(4), encoded));
  EXPECT_EQ(encoded, "kept" + bytes);
}

TEST(DecodeAnsiTest, Windows1252Characters) {
  Text text;
  // Code page 1252 gives 0x81 and 0x8D no character; they decode to the control codes of the same
  // value, so they too can be encoded back.
  platform::DecodeAnsi(1252, "\x80\x81\x84\x8D\x93\x9F\xA0\xE4\xFF", true, text);
  EXPECT_EQ(text, u"\u20AC\u0081\u201E\u008D\u201C\u0178\u00A0\u00E4\u00FF");
}

TEST(EncodeExactTest, CodePage1252) {
  std::string out;
  EXPECT_TRUE(platform::EncodeExact(1252, u"a\u20AC\u201E\u201C\u2013\u00E4\u00DF", out));
  EXPECT_EQ(out, "a\x80\x84\x93\x96\xE4\xDF");

  // U+0100 has a best fit, the plain "A", which an exact encoding must refuse; U+1F600 takes two
  // code units.
  for (const Text lacking : {u"x\u0100", u"\u4E00", u"\U0001F600"}) {
    std::string ignored;
    EXPECT_FALSE(platform::EncodeExact(1252, lacking, ignored)) << testing::PrintToString(lacking);
  }
}

TEST(EncodeExactTest, Utf8FailsOnlyOnLoneSurrogates) {
  std::string out = "kept";
  // The four characters take one, two, three and four bytes, appended after "kept".
  EXPECT_TRUE(platform::EncodeExact(platform::kUtf8CodePage, u"a\u00E4\u20AC\U0001F600", out));
  EXPECT_EQ(out, "kepta\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");

  // A high surrogate at the end, one before a letter, a low one alone, and a pair in the wrong
  // order.
  for (const Text lone : {u"a\xD800", u"\xD800z", u"\xDC80", u"\xDE00\xD800"}) {
    std::string ignored;
    EXPECT_FALSE(platform::EncodeExact(platform::kUtf8CodePage, lone, ignored))
        << testing::PrintToString(lone);
  }
}

TEST(EncodeForDisplayTest, LackingCharacterBecomesQuestionMark) {
  EXPECT_EQ(platform::EncodeForDisplay(1252, u"a\u4E00b\u00FC"), "a?b\xFC");
  EXPECT_EQ(platform::EncodeForDisplay(platform::kUtf8CodePage, u"d\u00FCrfen"), "d\xC3\xBCrfen");
}

TEST(UpperCaseTest, OneCodeUnitForOne) {
  // "ß" stays, as its full upper case "SS" would need two code units; "ÿ" leaves Latin-1 for
  // U+0178.
  EXPECT_EQ(platform::UpperCase(u"abz\u00E4\u00F6\u00FC\u00FF\u00DF\u044F\u0451 1.-/|AZ"),
            u"ABZ\u00C4\u00D6\u00DC\u0178\u00DF\u042F\u0401 1.-/|AZ");
  EXPECT_EQ(platform::UpperCase(u""), u"");
}

}  // namespace
