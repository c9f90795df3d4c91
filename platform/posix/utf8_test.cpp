// UTF-8 with the bytes that are not UTF-8 kept as U+DC80..U+DCFF.
#include "platform/posix/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/platform.h"
#include "platform/posix/file_names.h"

namespace platform::posix {
namespace {

// Decodes each byte string and encodes the result back, so both directions must agree with the
// same table. A failed sequence gives up one byte only, and decoding goes on at the next: in E2 82
// 78 C3 the lead E2 wants three bytes but finds "x" as the third, so E2 and 82 are kept singly,
// "x" is read as itself, and C3, with nothing after it, is kept too.
TEST(PosixUtf8Test, DecodingKeepsInvalidBytes) {
  const struct {
    std::string bytes;
    Text text;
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
    // The ">" already there must survive, since both functions append to their output.
    Text text = u">";
    AppendDecodedUtf8(c.bytes, text);
    EXPECT_EQ(text, u">" + c.text);

    std::string bytes = ">";
    EXPECT_TRUE(AppendUtf8(c.text, LoneSurrogates::kBytesOrRefuse, bytes));
    EXPECT_EQ(bytes, ">" + c.bytes);
  }
}

// Tries all 65,025 pairs of nonzero bytes, then longer random strings, where a sequence can also
// break at its third or fourth byte.
TEST(PosixUtf8Test, EveryByteStringSurvivesTheWayIntoTextAndBack) {
  std::string bytes;
  for (int first = 1; first < 256; ++first) {  // a name holds no NUL
    for (int second = 1; second < 256; ++second) {
      bytes = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(NativeName(TextFromNative(bytes)), bytes) << testing::PrintToString(bytes);
    }
  }
  // The fixed seed repeats the same random numbers on each run, so a failure can be reproduced.
  std::mt19937 random(1252);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 20000; ++round) {
    bytes.resize(1 + round % 9);
    // About one byte in four is forced into E0 to FF, as 41 becomes E1, so that leads of three and
    // four bytes turn up more often.
    for (char& b : bytes)
      b = static_cast<char>(random() % 4 == 0 ? 0xE0 | byte(random) : byte(random));
    ASSERT_EQ(NativeName(TextFromNative(bytes)), bytes) << testing::PrintToString(bytes);
  }
}

// U+DC41 lies below U+DC80 and so keeps no byte; U+DE00 before U+D800 is a pair in the wrong
// order, hence two replacements.
TEST(PosixUtf8Test, LoneSurrogatesByRule) {
  const struct {
    Text text;
    const char* refuse;  // nullptr: refused
    const char* bytes_or_refuse;
    const char* bytes_or_replace;
  } cases[] = {
      {u"a\xDCE9", nullptr, "a\xE9", "a\xE9"},
      {u"\xD800", nullptr, nullptr, "\xEF\xBF\xBD"},
      {u"\xDC41z", nullptr, nullptr, "\xEF\xBF\xBDz"},
      {u"\xDE00\xD800", nullptr, nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const std::pair<LoneSurrogates, const char*> rules[] = {
        {LoneSurrogates::kRefuse, c.refuse},
        {LoneSurrogates::kBytesOrRefuse, c.bytes_or_refuse},
        {LoneSurrogates::kBytesOrReplace, c.bytes_or_replace},
    };
    for (const auto& [rule, expected] : rules) {
      std::string out;
      EXPECT_EQ(AppendUtf8(c.text, rule, out), expected != nullptr);
      // After a refusal the content of the output is unspecified, so it is compared only on
      // success.
      if (expected != nullptr) {
        EXPECT_EQ(out, expected);
      }
    }
  }
}

TEST(PosixUtf8Test, CharactersAnywhereInLongAsciiRuns) {
  // Runs of ASCII go by blocks; a character may fall in any place of one, and
  // a surrogate pair may straddle two.
  for (std::size_t before = 0; before < 40; ++before) {
    SCOPED_TRACE(before);
    const Text ascii_before(before, u'a');
    const Text ascii_after(20, u'b');
    std::string out;
    EXPECT_TRUE(AppendUtf8(ascii_before + u"\U0001F600\u00E4\xDCE9" + ascii_after,
                           LoneSurrogates::kBytesOrRefuse, out));
    // The pair takes four bytes, U+00E4 two and U+DCE9 one, so with nothing before them the result
    // has 27 bytes.
    EXPECT_EQ(out,
              std::string(before, 'a') + "\xF0\x9F\x98\x80\xC3\xA4\xE9" + std::string(20, 'b'));
    EXPECT_FALSE(
        AppendUtf8(ascii_before + u"\xD800" + ascii_after, LoneSurrogates::kBytesOrRefuse, out));
  }
}

// Display output gives the kept byte back as E9, while the exact encoding must refuse even that.
TEST(PosixUtf8Test, OutputWritesKeptBytesBack) {
  EXPECT_EQ(EncodeForDisplay(kUtf8CodePage, u"caf\xDCE9 \xD800!"), "caf\xE9 \xEF\xBF\xBD!");
  std::string ignored;
  EXPECT_FALSE(EncodeExact(kUtf8CodePage, u"caf\xDCE9", ignored));
}

TEST(PosixUtf8Test, NamesThatNoFileCanHave) {
  // The explicit length keeps the NUL and the "b" in the text; the literal alone would end at "a".
  EXPECT_EQ(NativeName(Text(u"a\0b", 3)), std::nullopt);
  EXPECT_EQ(NativeName(u"a\xD800"), std::nullopt);
  EXPECT_EQ(NativeName(u"\x00E4\xDCE4"), "\xC3\xA4\xE4");
}

}  // namespace
}  // namespace platform::posix
