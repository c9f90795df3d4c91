// File names and console text: bytes that are not UTF-8 are kept as
// U+DC80..U+DCFF on the way in and written back as those bytes.
#include "platform/posix/file_names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/platform.h"

namespace platform::posix {
namespace {

TEST(PosixFileNamesTest, EveryByteStringSurvivesTheWayIntoTextAndBack) {
  std::string bytes;
  for (int first = 1; first < 256; ++first) {  // a name holds no NUL
    for (int second = 1; second < 256; ++second) {
      bytes = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(NativeName(TextFromNative(bytes)), bytes) << testing::PrintToString(bytes);
    }
  }
  std::mt19937 random(1252);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 20000; ++round) {
    bytes.resize(1 + round % 9);
    for (char& b : bytes)
      b = static_cast<char>(random() % 4 == 0 ? 0xE0 | byte(random) : byte(random));
    ASSERT_EQ(NativeName(TextFromNative(bytes)), bytes) << testing::PrintToString(bytes);
  }
}

TEST(PosixFileNamesTest, OutputWritesKeptBytesBack) {
  EXPECT_EQ(EncodeForDisplay(kUtf8CodePage, u"caf\xDCE9 \xD800!"), "caf\xE9 \xEF\xBF\xBD!");
  std::string ignored;
  EXPECT_FALSE(EncodeExact(kUtf8CodePage, u"caf\xDCE9", ignored));
}

TEST(PosixFileNamesTest, NamesThatNoFileCanHave) {
  EXPECT_EQ(NativeName(Text(u"a\0b", 3)), std::nullopt);
  EXPECT_EQ(NativeName(u"a\xD800"), std::nullopt);
  EXPECT_EQ(NativeName(u"\x00E4\xDCE4"), "\xC3\xA4\xE4");
}

}  // namespace
}  // namespace platform::posix
