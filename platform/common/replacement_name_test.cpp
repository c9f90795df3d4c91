/*
 * Builds replacement names in both character types and checks that IsReplacementName accepts them
 * for their own output and refuses near misses. The refusals matter because leftovers of earlier
 * runs are recognised by this name and removed, so a false match could cost a user's file.
 */
#include "platform/common/replacement_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform::common {
namespace {

TEST(ReplacementNameTest, MadeAndRecognisedInBothKindsOfCharacters) {
  EXPECT_EQ(ReplacementName<char>("aus.brl", 0x0123456789abcdefu),
            ".aus.brl.seitentausch-0123456789abcdef");
  // 0xA fills only the last of the sixteen digits; the zeros in front keep the length fixed, which
  // the recogniser relies on.
  EXPECT_EQ(ReplacementName<char16_t>(u"Bücher.brl", 0xAu),
            u".Bücher.brl.seitentausch-000000000000000a");
  const std::u16string made = ReplacementName<char16_t>(u"aus.brl", 0xFFFFFFFFFFFFFFFFu);
  EXPECT_TRUE(IsReplacementName<char16_t>(made, u"aus.brl"));
}

// Only the names the program makes, for this output: never a user's file.
TEST(ReplacementNameTest, OtherNamesAreNotRecognised) {
  const std::string_view output = "aus.brl";
  EXPECT_TRUE(IsReplacementName<char>(".aus.brl.seitentausch-00000000deadbeef", output));
  // The name that lacks its leading dot has a digit more, so its length is right and only the
  // check of the characters can refuse it.
  for (const std::string_view other : {
           "aus.brl",
           ".aus.brl.seitentausch-",
           ".aus.brl.seitentausch-00000000deadbee",    // a digit short
           ".aus.brl.seitentausch-00000000deadbeef0",  // a digit more
           ".aus.brl.seitentausch-00000000DEADBEEF",   // not the digits it writes
           ".aus.brl.seitentausch-00000000deadbeeg",
           ".aus.brlx.seitentausch-00000000deadbeef",  // another output's
           ".xaus.brl.seitentausch-00000000deadbeef",
           "aus.brl.seitentausch-00000000deadbeef0",
           ".aus.brl.seitentausch_00000000deadbeef",
           "..aus.brl.seitentausch-00000000deadbeef",
       }) {
    EXPECT_FALSE(IsReplacementName<char>(other, output)) << other;
  }
}

}  // namespace
}  // namespace platform::common
