/*
 * Tests the detection of byte-order marks and the decoding of files, whole and in pieces. The
 * tables of whole files fix which text each encoding gives and which bytes are refused. The tests
 * in pieces then cut files at every position and expect the outcome of the whole file, so they
 * cover what FileDecoder carries from one call to the next.
 */
#include "book/file_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using platform::Text;
using test_support::Bytes;
using test_support::Units;

// The case without a mark expects 80 to become U+20AC and FF to become U+00FF, so it holds only
// where this code page maps them so, as Windows-1252 does.
const std::uint32_t kAnsiCodePage = platform::AnsiCodePage();

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LittleEndianMark = "\xFF\xFE";
const std::string kUtf16BigEndianMark = "\xFE\xFF";

TEST(DetectByteOrderMarkTest, TriesTheMarksInOrder) {
  struct Case {
    std::string start;
    TextEncoding encoding;
    std::size_t length;
  };
  // Some literals are split before "a" because it is a hexadecimal digit and would be read as part
  // of the escape. Bytes keeps the NULs, at which a plain literal would end.
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "a",
       TextEncoding::kUtf8, 3},
      {"\xFF\xFE"
       "a",
       TextEncoding::kUtf16LittleEndian, 2},
      {Bytes("\xFF\xFE\0\0"), TextEncoding::kUtf16LittleEndian, 2},
      {"\xFE\xFF", TextEncoding::kUtf16BigEndian, 2},
      {"\xEF\xBB", TextEncoding::kAnsi, 0},
      {"\xFF", TextEncoding::kAnsi, 0},
      {"abc", TextEncoding::kAnsi, 0},
      {"", TextEncoding::kAnsi, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const ByteOrderMark mark = DetectByteOrderMark(c.start);
    EXPECT_EQ(mark.encoding, c.encoding);
    EXPECT_EQ(mark.length, c.length);
  }
}

TEST(DecodeFileBytesTest, DecodesEachEncoding) {
  struct Case {
    std::string bytes;
    Text text;
  };
  // U+1F600 is the surrogate pair D83D DE00, so its bytes are 3D D8 00 DE in little-endian and D8
  // 3D DE 00 in big-endian order.
  const Case cases[] = {
      // A mark alone is the empty text.
      {kUtf8Mark, u""},
      {kUtf16LittleEndianMark, u""},
      {kUtf16BigEndianMark, u""},
      // No mark: the ANSI code page, NUL an ordinary character.
      {Bytes("a\0b\x80\xFF"), Units(u"a\0b\u20AC\u00FF")},
      {kUtf8Mark + "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", u"a\u00E4\u20AC\U0001F600"},
      {kUtf16LittleEndianMark + Bytes("a\0\xE4\0\x3D\xD8\x00\xDE"), u"a\u00E4\U0001F600"},
      {kUtf16BigEndianMark + Bytes("\0a\0\xE4\xD8\x3D\xDE\x00"), u"a\u00E4\U0001F600"},
      // FF FE 00 00 is UTF-16 little-endian starting with NUL.
      {Bytes("\xFF\xFE\0\0a\0"), Units(u"\0a")},
      // An odd last UTF-16 byte is dropped.
      {kUtf16LittleEndianMark + Bytes("a\0b"), u"a"},
      {kUtf16BigEndianMark + Bytes("\0ab"), u"a"},
      // The boundaries of UTF-8.
      {kUtf8Mark + "\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
      {kUtf8Mark + "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", u"\u0800\uD7FF\uE000\uFFFF"},
      {kUtf8Mark + "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    // The optional keeps a refused file apart from an empty text, which is what a mark alone must
    // give.
    EXPECT_EQ(test_support::DecodeFileBytes(c.bytes, kAnsiCodePage), std::optional<Text>(c.text));
  }
}

TEST(DecodeFileBytesTest, RefusesWhatCannotBeDecoded) {
  // Each case starts with a mark, since without one the bytes would be read in the ANSI code page.
  // Several lie just past a limit: E0 9F BF would be U+07FF, which fits in two bytes, and F4 90 80
  // 80 would be U+110000.
  const std::string cases[] = {
      // One byte after a UTF-16 mark.
      kUtf16LittleEndianMark + "a",
      kUtf16BigEndianMark + "a",
      // UTF-8 that is not well-formed: stray continuation bytes, bytes that
      // never occur, overlong forms, surrogates, code points above U+10FFFF.
      kUtf8Mark + "\x80",
      kUtf8Mark + "a\xBF",
      kUtf8Mark + "\xC0\x80",
      kUtf8Mark + "\xC1\xBF",
      kUtf8Mark + "\xE0\x9F\xBF",
      kUtf8Mark + "\xF0\x8F\xBF\xBF",
      kUtf8Mark + "\xED\xA0\x80",
      kUtf8Mark + "\xED\xBF\xBF",
      kUtf8Mark + "\xF4\x90\x80\x80",
      kUtf8Mark + "\xF5\x80\x80\x80",
      kUtf8Mark + "\xFF",
      // Sequences cut short, inside the text and at its end.
      kUtf8Mark +
          "\xE2\x82"
          "a",
      kUtf8Mark + "\xC3",
      kUtf8Mark + "ok\xF0\x9F\x98",
      kUtf8Mark + "\xE2\x82\xAC\x82",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_EQ(test_support::DecodeFileBytes(bytes, kAnsiCodePage), std::nullopt);
  }
}

// Files whose pieces are cut everywhere: inside the mark, a UTF-8 sequence,
// a UTF-16 code unit or pair, and between the CR and LF of a line end.
const std::string kPieceSamples[] = {
    "line\r\nnext\rlone\nend\r\n\fpage\r",
    Bytes("\xEF\xBB\xBF"
          "a\xC3\xA4\r\n\xE2\x82\xAC\f\xF0\x9F\x98\x80\r\n"),
    Bytes("\xFF\xFE"
          "a\0\r\0\n\0\x3D\xD8\x00\xDE\f\0\r\0z"),
    Bytes("\xFE\xFF\0a\0\r\0\n\xD8\x3D\xDE\x00\0\n"),
    Bytes("\xFF\xFE\0\0"),
    "\xEF\xBB\xBF",
    "\r",
    "ab",
};

// Runs one decoder over the pieces in order, and gives nothing as soon as a piece or the end is
// refused. The text is appended to one string, as a character may be finished by a later piece
// than the one that began it.
std::optional<Text> DecodeInPieces(const std::vector<std::string_view>& pieces) {
  FileDecoder decoder(kAnsiCodePage);
  Text text;
  for (const std::string_view piece : pieces) {
    if (!decoder.Decode(piece, text)) return std::nullopt;
  }
  if (!decoder.Finish(text)) return std::nullopt;
  return text;
}

TEST(FileDecoderTest, PiecesGiveTheSameTextAsTheWholeFile) {
  for (const std::string& file : kPieceSamples) {
    SCOPED_TRACE(::testing::PrintToString(file));
    const std::optional<Text> whole = test_support::DecodeFileBytes(file, kAnsiCodePage);
    // Without this check a sample that fails to decode would pass, since nothing equals nothing in
    // the comparisons below.
    ASSERT_TRUE(whole.has_value());
    const std::string_view bytes = file;
    // The cut runs from 0 to the full size, so the first or the last piece may be empty too. The
    // empty piece in the middle must change nothing, even inside the mark or a character.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      EXPECT_EQ(DecodeInPieces({bytes.substr(0, cut), "", bytes.substr(cut)}), whole) << cut;
    }
    std::vector<std::string_view> single_bytes;
    // With single bytes the mark is complete only at the third call, and every longer character
    // and UTF-16 unit is spread over several calls.
    for (std::size_t at = 0; at < bytes.size(); ++at) single_bytes.push_back(bytes.substr(at, 1));
    EXPECT_EQ(DecodeInPieces(single_bytes), whole);
  }
}

TEST(FileDecoderTest, PiecesFailWhereTheWholeFileFails) {
  // The first file ends inside a character, which shows only at the end. The second holds an
  // overlong form, wrong wherever it is cut. The third has one byte after a UTF-16 mark, so it too
  // is refused only in Finish.
  const std::string failing[] = {
      "\xEF\xBB\xBF"
      "ab\xE2\x82",
      "\xEF\xBB\xBF"
      "ab\xE0\x80\x80",
      "\xFF\xFE"
      "a",
  };
  for (const std::string& file : failing) {
    SCOPED_TRACE(::testing::PrintToString(file));
    const std::string_view bytes = file;
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      // The failure may come from Decode or from Finish, depending on the file: either gives
      // nothing here.
      EXPECT_EQ(DecodeInPieces({bytes.substr(0, cut), bytes.substr(cut)}), std::nullopt) << cut;
    }
  }
}

}  // namespace
}  // namespace braille
