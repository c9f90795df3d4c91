// Windows-1252 where the interface tests cannot pin it for every system.
#include "platform/posix/code_page_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::posix {
namespace {

TEST(PosixCodePage1252Test, OnlyTheFiveUndefinedBytesKeepTheirControlCharacter) {
  // The other 27 code units have no byte: 0x80 decodes to U+20AC, for example, so U+0080 finds no
  // match.
  for (char16_t c = 0x80; c <= 0x9F; ++c) {
    const bool kept = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    std::string out;
    EXPECT_EQ(Append1252Exact(Text(1, c), out), kept) << static_cast<int>(c);
    if (kept) {
      EXPECT_EQ(out, std::string(1, static_cast<char>(c)));
    }
  }
}

TEST(PosixCodePage1252Test, CharactersAnywhereInLongAsciiRuns) {
  // The growing run moves the two characters to a different offset each time, so they meet the
  // block-wise ASCII path and the unit-by-unit loop in different places.
  for (std::size_t before = 0; before < 40; ++before) {
    SCOPED_TRACE(before);
    const Text ascii_before(before, u'a');
    const Text ascii_after(20, u'b');
    std::string out;
    EXPECT_TRUE(Append1252Exact(ascii_before + u"\u20AC\u00E4" + ascii_after, out));
    EXPECT_EQ(out, std::string(before, 'a') + "\x80\xE4" + std::string(20, 'b'));
    // Only the result counts here, as a failed append leaves `out` unspecified.
    EXPECT_FALSE(Append1252Exact(ascii_before + u"\u0100" + ascii_after, out));
  }
}

TEST(PosixCodePage1252Test, DisplayShowsOneQuestionMarkPerCharacter) {
  // The pair of U+1F600 gives one mark; the lone low surrogate, the lone high one and U+0100 give
  // one each.
  EXPECT_EQ(Encode1252ForDisplay(u"a\U0001F600b\xDC80\xD800\u0100"), "a?b???");
}

}  // namespace
}  // namespace platform::posix
