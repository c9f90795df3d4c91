/*
 * Compares the line list with literal texts, first in memory and then through files in a temporary
 * folder. The memory tests cover splitting, counting and the lifetime of views when text is cut
 * off or handed to another list. The file tests load bytes, save them again and compare the result
 * byte for byte, including failed loads and a save that has to change its encoding midway.
 */
#include "program/line_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/exception.h"
#include "platform/temp_folder_for_test.h"
#include "program/test_literals.h"
#include "program/text_encoding.h"

namespace {

using platform::Text;
using platform::TextView;

TEST(LineListTest, SetTextSplitsAtEveryKindOfLineEnd) {
  struct Case {
    Text text;
    Text read_back;
    std::size_t count;
  };
  // In the row CR CR LF LF the middle two units form one line end, so four units give three lines.
  const Case cases[] = {
      {u"", u"", 0},
      {u"a", u"a\r\n", 1},
      {u"\r\n", u"\r\n", 1},
      {u"a\r\nb", u"a\r\nb\r\n", 2},
      {u"a\r\nb\r\n", u"a\r\nb\r\n", 2},
      {u"a\rb\nc", u"a\r\nb\r\nc\r\n", 3},
      {u"a\n\rb", u"a\r\n\r\nb\r\n", 3},  // LF CR: two line ends
      {u"\r\r\n\n", u"\r\n\r\n\r\n", 3},
      {u"a\fb\f\r\n", u"a\fb\f\r\n", 1},                // a form feed is part of a line
      {Units(u"a\0b\nc"), Units(u"a\0b\r\nc\r\n"), 2},  // NUL is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    LineList list;
    list.SetText(c.text);
    EXPECT_EQ(list.GetText(), c.read_back);
    EXPECT_EQ(list.Count(), c.count);
  }
}

TEST(LineListTest, GivesEachLineAndClears) {
  LineList list;
  // After "two" the CR LF is one line end and the lone CR ends an empty line; "four" gets its line
  // end from SetText.
  list.SetText(u"one\ntwo\r\n\rfour");
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.Line(0), u"one");
  EXPECT_EQ(list.Line(1), u"two");
  EXPECT_EQ(list.Line(2), u"");
  EXPECT_EQ(list.Line(3), u"four");
  EXPECT_EQ(list.Line(4), u"");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.GetText(), u"");
}

TEST(LineListTest, RemoveFrontKeepsTheCountAndEarlierViews) {
  LineList list;
  list.SetText(u"a\r\nb\fc\r\nd\r\n");
  // Five units are "a", CR, LF, "b" and the form feed, so the cut falls inside the second line.
  const TextView front = list.Pieces().front().substr(0, 5);
  list.RemoveFront(5);
  EXPECT_EQ(list.GetText(), u"c\r\nd\r\n");
  // Three lines less the one CR taken off; the rest of the cut line still counts as one.
  EXPECT_EQ(list.Count(), 2u);
  list.Clear();
  EXPECT_EQ(front, u"a\r\nb\f");  // Clear keeps the text that views point to
}

TEST(LineListTest, SetTextFromPagesTakesTheStorageOver) {
  LineList source;
  source.SetText(u"p1\fp2\fp3");
  const TextView text = source.Pieces().front();
  // The last page runs to the end of the text and brings its CR LF along, so none is added.
  const PageList pages = {text.substr(3, 3), text.substr(0, 3), text.substr(6)};
  // Clear drops the pieces but not the storage, so the pages can still be handed over.
  source.Clear();

  LineList target;
  target.SetTextFromPages(source, pages);
  EXPECT_EQ(target.GetText(), u"p2\fp1\fp3\r\n");
  // Form feeds do not end lines; the text has a single CR.
  EXPECT_EQ(target.Count(), 1u);
  EXPECT_EQ(source.Count(), 0u);
  EXPECT_TRUE(source.Pieces().empty());

  // Pages that do not end with a line end get one after them.
  LineList again;
  // The page with the CR LF is left out here.
  again.SetTextFromPages(target, {target.Pieces()[1], target.Pieces()[0]});
  EXPECT_EQ(again.GetText(), u"p1\fp2\f\r\n");
  EXPECT_EQ(again.Count(), 1u);
}

class LineListFileTest : public TempFolderTest {};

TEST_F(LineListFileTest, LoadsAndSavesInTheRememberedEncoding) {
  struct Case {
    std::string file;
    TextEncoding encoding;
    Text text;
    std::string saved;
  };
  // The first row needs an ANSI code page in which byte E4 is ä. In the others the byte order mark
  // is not part of the text but comes back on saving.
  const Case cases[] = {
      {"a\xE4\nb", TextEncoding::kAnsi, u"a\u00E4\r\nb\r\n", "a\xE4\r\nb\r\n"},
      {"\xEF\xBB\xBF"
       "a\xC3\xA4",
       TextEncoding::kUtf8, u"a\u00E4\r\n",
       "\xEF\xBB\xBF"
       "a\xC3\xA4\r\n"},
      {Bytes("\xFF\xFE"
             "a\0\n\0"),
       TextEncoding::kUtf16LittleEndian, u"a\r\n",
       Bytes("\xFF\xFE"
             "a\0\r\0\n\0")},
      {Bytes("\xFE\xFF\0a"), TextEncoding::kUtf16BigEndian, u"a\r\n", Bytes("\xFE\xFF\0a\0\r\0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.file));
    LineList list;
    EXPECT_EQ(list.Encoding(), std::nullopt);
    list.LoadFromFile(Write("in", c.file));
    EXPECT_EQ(list.Encoding(), c.encoding);
    EXPECT_EQ(list.GetText(), c.text);
    list.SaveToFile(NameOf("out"));
    EXPECT_EQ(Read("out"), c.saved);
  }
}

TEST_F(LineListFileTest, ALargeFileReadInPiecesLoadsWhole) {
  // Several read pieces, with multi-byte characters and line ends at every
  // offset from the piece boundaries.
  std::string file = "\xEF\xBB\xBF";
  Text text;
  // Each line has 0 to 6 letters, three bytes for the euro sign and CR LF, thus 5 to 11 bytes.
  for (int line = 0; file.size() < (std::size_t{3} << 20); ++line) {
    const int length = line % 7;
    file += std::string(length, 'x') + "\xE2\x82\xAC\r\n";
    text += Text(length, u'x') + u"\u20AC\r\n";
  }
  LineList list;
  list.LoadFromFile(Write("large", file));
  // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print the huge texts.
  EXPECT_TRUE(list.GetText() == text);
  list.SaveToFile(NameOf("saved"));
  EXPECT_TRUE(Read("saved") == file);
}

TEST_F(LineListFileTest, AFailedLoadLeavesTheList) {
  LineList list;
  list.SetText(u"kept");
  // The three failures are a file that cannot be opened, bytes that are not valid UTF-8 and UTF-16
  // with half a code unit at the end.
  EXPECT_THROW(list.LoadFromFile(NameOf("missing")), EInOutError);
  EXPECT_THROW(list.LoadFromFile(Write("bad", "\xEF\xBB\xBF\xC0\xAF")), EInOutError);
  EXPECT_THROW(list.LoadFromFile(Write("odd", "\xFE\xFFx")), EInOutError);
  EXPECT_EQ(list.GetText(), u"kept\r\n");
  EXPECT_EQ(list.Encoding(), std::nullopt);
}

TEST_F(LineListFileTest, ANewListSavesWithoutLosingACharacter) {
  LineList list;
  // A list without pieces writes no bytes, not even a mark, but the file is still created.
  EXPECT_NO_THROW(list.SaveToFile(NameOf("empty")));
  EXPECT_TRUE(Exists("empty"));
  EXPECT_EQ(Read("empty"), "");

  list.SetText(u"Grüße");
  list.SaveToFile(NameOf("ansi"));
  EXPECT_EQ(Read("ansi"),
            "Gr\xFC\xDF"
            "e\r\n");

  // The ANSI code page expected here lacks this letter, so the save goes to UTF-8 with its mark.
  list.SetText(u"Я");
  list.SaveToFile(NameOf("utf8"));
  EXPECT_EQ(Read("utf8"), "\xEF\xBB\xBF\xD0\xAF\r\n");

  EXPECT_THROW(list.SaveToFile(NameOf("no-folder/out")), EInOutError);
}

TEST_F(LineListFileTest, ASaveThatMeetsACharacterBeyondAnsiLateStartsOver) {
  // Blocks of ANSI have gone out when the Я turns up; none of them may stay.
  const Text ascii(3 * kEncodedBlockSize, u'x');
  LineList list;
  // The ä takes one byte in ANSI and two in UTF-8, so leftovers of the first attempt would show at
  // the start.
  list.SetText(u"ä" + ascii + u"Я");
  const std::string utf8 = "\xEF\xBB\xBF\xC3\xA4" + std::string(ascii.size(), 'x') + "\xD0\xAF\r\n";

  // One string for each attempt: starting over adds a new one and keeps the abandoned blocks for
  // the checks below.
  std::vector<std::string> attempts(1);
  list.EncodeForSave([&](std::string_view block) { attempts.back().append(block); },
                     [&] { attempts.emplace_back(); });
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_GE(attempts[0].size(), kEncodedBlockSize);
  EXPECT_TRUE(attempts[1] == utf8);

  list.SaveToFile(NameOf("out"));
  // In the file the first attempt is gone, since starting over truncates it to nothing.
  EXPECT_TRUE(Read("out") == utf8);
}

}  // namespace
