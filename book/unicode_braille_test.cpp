#include "book/unicode_braille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "book/book_layout.h"
#include "codec/cp1252.h"
#include "codec/utf8.h"
#include "testing/exchange_bytes.h"

namespace braille {
namespace {

constexpr std::uint32_t k1252 = codec::kCodePage1252;
constexpr CodePage kKeeping{k1252, true};
constexpr CodePage kDecoding{k1252, false};

// What a watcher was shown since its last start, and how often it started.
class SeenText : public TextWatcher {
 public:
  void Start(BookForm form) override {
    forms.push_back(form);
    bytes.clear();
    text.clear();
  }
  void AddBytes(std::string_view piece, const PageAndLineEnds&) override { bytes += piece; }
  void AddText(platform::TextView piece, const PageAndLineEnds&) override { text += piece; }

  std::vector<BookForm> forms;
  std::string bytes;
  std::u16string text;
};

// The check of the bytes says what decoding them says: valid UTF-8 whose
// characters beyond ASCII are all Braille patterns; wherever the pieces end.
TEST(UnicodeBrailleTest, TheCheckOfTheBytesAgreesWithDecodingThem) {
  for (const int lead : {0xE2, 0xE3, 0xC3}) {
    for (int second = 0; second < 256; ++second) {
      for (int third = 0; third < 256; ++third) {
        const std::string bytes = {'a', static_cast<char>(lead), static_cast<char>(second),
                                   static_cast<char>(third), 'b'};
        platform::Text text;
        const bool valid = codec::DecodeUtf8(bytes, text).valid;
        const bool braille = valid && std::all_of(text.begin(), text.end(), [](char16_t c) {
                               return c < 0x80 || IsBraillePattern(c);
                             });
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
          BraillePatternCheck check;
          const bool added = check.Add(std::string_view(bytes).substr(0, cut)) &&
                             check.Add(std::string_view(bytes).substr(cut));
          ASSERT_EQ(added && check.Finish(), braille)
              << ::testing::PrintToString(bytes) << " cut at " << cut;
        }
      }
    }
  }
  // A pattern cut by the end of the bytes.
  BraillePatternCheck cut;
  EXPECT_TRUE(cut.Add("\xE2\xA0\x81\xE2\xA0"));
  EXPECT_FALSE(cut.Finish());
}

// A file without a mark is Unicode Braille only where it is valid UTF-8 and
// every character beyond ASCII is a Braille pattern; the decision holds for
// the whole file, in blocks of any size, and the watcher sees the text of
// that decision alone, once.
TEST(UnicodeBrailleTest, DecidesTheEncodingOfAFileWithoutAMarkForTheWholeFile) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::uint64_t pages;
    // The rewinds of the load when the file is read in one block.
    int rewinds;
  };
  const Case cases[] = {
      {"Braille patterns", "\xE2\xA0\x81\xE2\xA0\x83\r\n\f\xE2\xA0\x80\r\n",
       TextEncoding::kUtf8WithoutMark, 2, 1},
      {"8-dot patterns", "\xE2\xA1\x80\xE2\xA3\xBF\f\xE2\xA2\x80", TextEncoding::kUtf8WithoutMark,
       2, 1},
      {"ASCII before the first pattern", "ab\r\n\f1\r\n\xE2\xA0\x81",
       TextEncoding::kUtf8WithoutMark, 2, 1},
      {"with a mark", "\xEF\xBB\xBF\xE2\xA0\x81\f", TextEncoding::kUtf8, 1, 0},
      {"pure ASCII", "ab\fcd\r\n", TextEncoding::kAnsi, 2, 0},
      {"1252 umlauts", "\xE4\xF6\xFC\f\xDF", TextEncoding::kAnsi, 2, 0},
      {"valid UTF-8 that is no Braille", "\xC3\xA4\xC3\xB6", TextEncoding::kAnsi, 1, 0},
      {"a character past the patterns", "\xE2\xA4\x80", TextEncoding::kAnsi, 1, 0},
      {"the euro sign of UTF-8", "\xE2\x82\xAC", TextEncoding::kAnsi, 1, 0},
      {"a pattern, then a 1252 umlaut", "\xE2\xA0\x81\f\xE4x", TextEncoding::kAnsi, 2, 2},
      {"a pattern, then UTF-8 that is no Braille", "\xE2\xA0\x81\xC3\xA4", TextEncoding::kAnsi, 1,
       2},
      {"a pattern, then UTF-8 cut at the end", "\xE2\xA0\x81\f\xE2\xA0", TextEncoding::kAnsi, 2, 2},
      {"a file that is the start of a pattern", "\xE2\xA0", TextEncoding::kAnsi, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const CodePage code_page : {kKeeping, kDecoding}) {
      for (std::size_t block = 1; block <= c.bytes.size(); ++block) {
        SCOPED_TRACE(block);
        SeenText seen;
        test_support::MemoryStream stream(c.bytes);
        const std::optional<FingerprintedLayout> book = ScanBookForSave(
            stream, {.ansi_code_page = code_page, .watcher = &seen, .block_size = block});
        ASSERT_TRUE(book.has_value());
        const BookLayout& layout = book->layout;
        EXPECT_EQ(layout.encoding, c.encoding);
        EXPECT_EQ(layout.pages, c.pages);
        EXPECT_EQ(layout.form, BookFormOf(c.encoding, code_page));
        EXPECT_EQ(IsUnicodeBrailleWithoutMark(layout),
                  c.encoding == TextEncoding::kUtf8WithoutMark);
        EXPECT_EQ(layout.text_end, c.bytes.size());
        if (block == c.bytes.size()) {
          EXPECT_EQ(stream.rewinds(), c.rewinds);
        }
        // The watcher started last in the form of the decision, and was shown
        // the text after it once.
        ASSERT_FALSE(seen.forms.empty());
        EXPECT_EQ(seen.forms.back(), layout.form);
        if (layout.form == BookForm::kDecoded) {
          EXPECT_EQ(seen.text.size(), c.bytes.size());
          EXPECT_TRUE(seen.bytes.empty());
        } else {
          EXPECT_EQ(seen.bytes, c.bytes.substr(layout.text_begin));
          EXPECT_TRUE(seen.text.empty());
        }
      }
    }
  }
}

// The fingerprint is over the bytes: the save finds it again whichever way
// the load read the book first.
TEST(UnicodeBrailleTest, AReadingRuledOutLeavesTheFingerprintOfTheFinalOne) {
  const std::string unicode = "\xE2\xA0\x81\f\xE2\xA0\x83\f";
  const std::string ansi = "\xE2\xA0\x81\f\xE2\xA0\x83\f\xE4";
  for (const std::string& bytes : {unicode, ansi}) {
    const std::optional<FingerprintedLayout> at_once =
        test_support::ScanBytesForSave(bytes, {.ansi_code_page = kKeeping});
    const std::optional<FingerprintedLayout> by_bytes =
        test_support::ScanBytesForSave(bytes, {.ansi_code_page = kKeeping, .block_size = 1});
    ASSERT_TRUE(at_once.has_value());
    EXPECT_EQ(at_once, by_bytes);
  }
}

TEST(UnicodeBrailleTest, AnEndMarkAfterBraillePatternsIsNoText) {
  const std::string bytes = "\xE2\xA0\x81\f\x1A";
  const std::optional<BookLayout> layout =
      test_support::ScanBytes(bytes, {.ansi_code_page = kKeeping});
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->encoding, TextEncoding::kUtf8WithoutMark);
  EXPECT_TRUE(layout->end_mark);
  EXPECT_EQ(layout->text_end, bytes.size() - 1);
  EXPECT_EQ(layout->pages, 1u);
}

}  // namespace
}  // namespace braille
