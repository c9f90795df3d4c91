/*
 * Runs tables of byte strings and texts through the strict decoder, the byte-keeping decoder and
 * the encoder. The two table tests for decoding start from a text that already holds ">", so they
 * also show that decoding appends rather than overwrites. The last test moves two non-ASCII
 * characters through forty successive offsets in ASCII text. A SCOPED_TRACE in each loop makes a
 * failure name its row or offset.
 */
#include "codec/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace codec {
namespace {

// A character cut off by the end of the input is still valid, while the same bytes followed by a
// wrong one are not: "ab" plus E2 82 gives size 2 and valid true, E2 82 "x" gives size 0 and valid
// false.
TEST(Utf8Test, StrictDecodingTakesWellFormedTextOnly) {
  const struct {
    std::string bytes;
    std::u16string text;  // the text before the first invalid byte
    bool valid;
    std::size_t size;  // the bytes decoded
  } cases[] = {
      {"plain", u"plain", true, 5},
      {"\xC3\xA4\xE2\x82\xAC\xEF\xBF\xBF", u"\u00E4\u20AC\uFFFF", true, 8},
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF", true, 8},
      {"ab\xE2\x82", u"ab", true, 2},       // waits for the rest of the character
      {"caf\xE9!", u"caf", false, 3},       // 1252, not UTF-8
      {"a\x80", u"a", false, 1},            // a stray continuation byte
      {"\xC0\x80", u"", false, 0},          // overlong NUL
      {"\xE0\x9F\xBF", u"", false, 0},      // overlong
      {"\xED\xA0\x80", u"", false, 0},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"", false, 0},  // above U+10FFFF
      {"\xE2\x82x", u"", false, 0},         // broken before its end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::u16string text = u">";
    const Utf8Decoded result = DecodeUtf8(c.bytes, text);
    EXPECT_EQ(text, u">" + c.text);
    EXPECT_EQ(result.valid, c.valid);
    EXPECT_EQ(result.size, c.size);
  }
}

// A kept byte becomes U+DC00 plus its value, so E9 reads as U+DCE9. A broken sequence is kept byte
// by byte: E2 82 at the end gives two surrogates, where strict decoding would wait for more.
TEST(Utf8Test, ByteKeepingDecodingKeepsInvalidBytes) {
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"plain", u"plain"},
      {"\xC3\xA4\xE2\x82\xAC\xEF\xBF\xBF", u"\u00E4\u20AC\uFFFF"},
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF"},
      {"caf\xE9", u"caf\xDCE9"},
      {"\x80\xBF\xFF", u"\xDC80\xDCBF\xDCFF"},
      {"\xC0\x80", u"\xDCC0\xDC80"},                      // overlong NUL
      {"\xE0\x9F\xBF", u"\xDCE0\xDC9F\xDCBF"},            // overlong
      {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},  // above U+10FFFF
      {"\xE2\x82", u"\xDCE2\xDC82"},                      // cut short at the end
      {"\xE2\x82x\xC3", u"\xDCE2\xDC82x\xDCC3"},          // cut short in the middle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::u16string text = u">";
    DecodeUtf8KeepingBytes(c.bytes, text);
    EXPECT_EQ(text, u">" + c.text);

    std::string bytes = ">";
    // The expected text must encode to the very bytes of the row, invalid ones included.
    EXPECT_TRUE(AppendUtf8(c.text, LoneSurrogates::kBytesOrRefuse, bytes));
    EXPECT_EQ(bytes, ">" + c.bytes);
  }
}

// U+DCE9 gives back the byte E9 under the two byte rules; U+DC41 lies below U+DC80 and keeps no
// byte, so it is refused or replaced. U+DE00 before U+D800 is the wrong order for a pair, so each
// yields its own U+FFFD.
TEST(Utf8Test, LoneSurrogatesByRule) {
  const struct {
    std::u16string text;
    const char* refuse;  // nullptr: refused
    const char* replace;
    const char* bytes_or_refuse;
    const char* bytes_or_replace;
  } cases[] = {
      {u"a\xDCE9", nullptr, "a\xEF\xBF\xBD", "a\xE9", "a\xE9"},
      {u"\xD800", nullptr, "\xEF\xBF\xBD", nullptr, "\xEF\xBF\xBD"},
      {u"\xDC41z", nullptr, "\xEF\xBF\xBDz", nullptr, "\xEF\xBF\xBDz"},
      {u"\xDE00\xD800", nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD", nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80",
       "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const std::pair<LoneSurrogates, const char*> rules[] = {
        {LoneSurrogates::kRefuse, c.refuse},
        {LoneSurrogates::kReplace, c.replace},
        {LoneSurrogates::kBytesOrRefuse, c.bytes_or_refuse},
        {LoneSurrogates::kBytesOrReplace, c.bytes_or_replace},
    };
    for (const auto& [rule, expected] : rules) {
      std::string out;
      EXPECT_EQ(AppendUtf8(c.text, rule, out), expected != nullptr);
      // After a refusal `out` is unspecified, so only the return value counts.
      if (expected != nullptr) {
        EXPECT_EQ(out, expected);
      }
    }
  }
}

TEST(Utf8Test, CharactersAnywhereInLongAsciiRuns) {
  // Runs of ASCII go by blocks; a character may fall in any place of one, and
  // a surrogate pair may straddle two.
  for (std::size_t before = 0; before < 40; ++before) {
    SCOPED_TRACE(before);
    const std::u16string ascii_before(before, u'a');
    const std::u16string ascii_after(20, u'b');
    const std::u16string text = ascii_before + u"\U0001F600\u00E4" + ascii_after;
    const std::string bytes =
        std::string(before, 'a') + "\xF0\x9F\x98\x80\xC3\xA4" + std::string(20, 'b');
    std::string out;
    EXPECT_TRUE(AppendUtf8(text, LoneSurrogates::kRefuse, out));
    EXPECT_EQ(out, bytes);
    std::u16string decoded;
    EXPECT_TRUE(DecodeUtf8(bytes, decoded).valid);
    EXPECT_EQ(decoded, text);
    // A lone surrogate must be refused at each offset too; what `out` holds from before does not
    // matter here.
    EXPECT_FALSE(AppendUtf8(ascii_before + u"\xD800" + ascii_after, LoneSurrogates::kRefuse, out));
  }
}

}  // namespace
}  // namespace codec
