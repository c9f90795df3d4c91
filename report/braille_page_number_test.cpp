#include "report/braille_page_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace braille {
namespace {

using Number = std::optional<BraillePageNumber>;
constexpr PageNumberKind kMain = PageNumberKind::kMain;
constexpr PageNumberKind kP = PageNumberKind::kPreliminary;
constexpr PageNumberKind kT = PageNumberKind::kTranscriber;

template <typename Unit>
Number NumberOf(std::basic_string_view<Unit> line, std::size_t piece) {
  LineTail tail;
  for (std::size_t at = 0; at < line.size(); at += piece) tail.Add(line.substr(at, piece));
  return tail.Number();
}

TEST(LineTailTest, ReadsTheNumberAtTheRightEndOfALine) {
  const std::string long_line = std::string(5000, 'x') + "  #cd";
  struct Case {
    std::string line;
    Number number;
  };
  const Case cases[] = {
      {"text  #a", BraillePageNumber{kMain, 1}},
      {"text  #bf", BraillePageNumber{kMain, 26}},
      {"TEXT  #AJ", BraillePageNumber{kMain, 10}},
      {"text  #Bf", BraillePageNumber{kMain, 26}},
      {"text  p#c", BraillePageNumber{kP, 3}},
      {"TEXT  P#C", BraillePageNumber{kP, 3}},
      {"text  t#b", BraillePageNumber{kT, 2}},
      {"text     #abcdef", BraillePageNumber{kMain, 123456}},
      {"#a", BraillePageNumber{kMain, 1}},
      {" t#a", BraillePageNumber{kT, 1}},
      {"                    #i", BraillePageNumber{kMain, 9}},
      {"text  #a     ", BraillePageNumber{kMain, 1}},
      {"\xE4\xE4  #a", BraillePageNumber{kMain, 1}},
      {long_line, BraillePageNumber{kMain, 34}},
      {"text #a", std::nullopt},         // one blank
      {"text#a", std::nullopt},          // none
      {"x#a", std::nullopt},             // not alone
      {"text  x#a", std::nullopt},       // another letter before the sign
      {"text  #", std::nullopt},         // no digit
      {"text  #j", std::nullopt},        // 0
      {"text  #jb", std::nullopt},       // a 0 first
      {"text  #abcdefg", std::nullopt},  // seven digits
      {"text  #ak", std::nullopt},       // k is no digit
      {"text  #a.", std::nullopt},       // something after it
      {"text  #a\xE4", std::nullopt},    // beyond ASCII
      {"text  #\xE1", std::nullopt},     // a byte that is no letter
      {"#a  text", std::nullopt},        // at the left
      {"", std::nullopt},
      {"     ", std::nullopt},
  };
  for (const Case& c : cases) {
    // The same, however the line comes in pieces.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, c.line.size() + 1}) {
      EXPECT_EQ(NumberOf(std::string_view(c.line), piece), c.number)
          << '"' << c.line << "\" in pieces of " << piece;
    }
  }
}

TEST(LineTailTest, ReadsDecodedText) {
  EXPECT_EQ(NumberOf(std::u16string_view(u"Überschrift  #bc"), 4), (BraillePageNumber{kMain, 23}));
  EXPECT_EQ(NumberOf(std::u16string_view(u"text  #b\u0101"), 4), std::nullopt);
  EXPECT_EQ(NumberOf(std::u16string_view(u"text  #b\u0161"), 4), std::nullopt);  // U+0161, not 'a'
}

TEST(LineTailTest, BlankUntilAUnitThatIsNoBlank) {
  LineTail tail;
  tail.Add(std::string_view("    "));
  EXPECT_TRUE(tail.Blank());
  tail.Add(std::string_view("  x "));
  EXPECT_FALSE(tail.Blank());
  tail.Clear();
  EXPECT_TRUE(tail.Blank());
}

// The sightings of the pages of a text whose lines end with '\n' and pages
// with '\f', the way the report's count hands them over.
std::vector<PageNumberSighting> Read(std::string_view text) {
  PageNumberReader reader;
  std::vector<PageNumberSighting> pages;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\f') continue;
    reader.Add(text.substr(start, at - start));
    start = at + 1;
    if (text[at] == '\n') {
      reader.EndLine();
    } else {
      pages.push_back(reader.EndPage());
    }
  }
  reader.Add(text.substr(start));
  pages.push_back(reader.EndPage());
  return pages;
}

TEST(PageNumberReaderTest, ReadsTheFirstAndTheLastNonEmptyLineOfEachPage) {
  const BraillePageNumber one{kMain, 1};
  const BraillePageNumber two{kMain, 2};
  const std::vector<PageNumberSighting> expected = {
      {std::nullopt, one, false},  // a title, the number at the bottom
      {two, std::nullopt, false},  // at the top
      {std::nullopt, std::nullopt, true},
      {BraillePageNumber{kP, 3}, BraillePageNumber{kP, 3}, false},  // one line
      {std::nullopt, std::nullopt, false},
      {std::nullopt, BraillePageNumber{kT, 4}, false},  // the last line without a line end
  };
  EXPECT_EQ(Read("\n  TITEL\n\ntext  #a\n\n   \n\f"
                 "\n  #b\ntext\ntext  #c x\n\f"
                 "   \n\n  \f"
                 "  text  p#c\f"
                 "#a text\ntext #b\n\f"
                 "text\ntext  t#d"),
            expected);
}

}  // namespace
}  // namespace braille
