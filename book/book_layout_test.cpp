#include "book/book_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/page_rule.h"
#include "book/text_scans.h"
#include "codec/cp1252.h"
#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

constexpr std::uint32_t k1252 = codec::kCodePage1252;
constexpr CodePage kKeeping{k1252, true};
constexpr CodePage kDecoding{k1252, false};

TEST(BookLayoutTest, CountsPagesAndTellsWhatTheSaveMustDo) {
  struct Case {
    std::string bytes;
    std::uint64_t pages;
    bool crlf_only;
  };
  const Case cases[] = {
      {"", 0, true},
      {"\r\n", 1, true},  // without a form feed even one line end is a page
      {"\f", 1, true},
      {"a\r\n\fb\r\n\f\r\n", 2, true},
      {"a\r\n\fb\r\n\f\r\n\r\n", 3, true},
      {"a\fb\f\n", 2, false},
      {"a\fb\f\r", 2, false},
      {"a\nb", 1, false},
      {"a\r", 1, false},
      {"\nb", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    for (std::size_t block = 1; block <= 4; ++block) {
      BookScanner scanner({.ansi_code_page = kKeeping}, PageFingerprint::kTaken);
      for (std::size_t at = 0; at < c.bytes.size(); at += block) {
        ASSERT_TRUE(scanner.Add(std::string_view(c.bytes).substr(at, block)));
      }
      const std::optional<BookLayout> layout = scanner.Finish();
      ASSERT_TRUE(layout.has_value());
      EXPECT_EQ(layout->pages, c.pages) << block;
      EXPECT_EQ(layout->crlf_only, c.crlf_only) << block;
      EXPECT_EQ(layout->form, BookForm::kBytesAreText);
      EXPECT_EQ(layout->text_begin, 0u);
      EXPECT_EQ(layout->text_end, c.bytes.size());
    }
  }
}

// The scan goes by blocks: form feeds and line ends anywhere in and around
// one, with LFs before them and after them.
TEST(BookLayoutTest, FormFeedsAndLineEndsAnywhereInTheBlocks) {
  constexpr std::size_t kSize = 3 * kPageScanBlock;
  for (std::size_t at = 0; at < kSize; ++at) {
    SCOPED_TRACE(at);
    for (const char* mark : {"\f", "\r", "\n", "\r\n", "\n\r", "\f\f", "\n\f\r\n\n\f"}) {
      // With an LF and a form feed elsewhere, in another part or block.
      std::string text(kSize, 'x');
      text[kSize - 1 - at] = '\n';
      if (at * 37 % kSize != kSize - 1 - at) text[at * 37 % kSize] = '\f';
      text.insert(at, mark);
      PageAndLineEnds found;
      ScanPageAndLineEnds<LineFeedCount::kCounted>(std::string_view(text), found);
      PageAndLineEnds found_uncounted;
      ScanPageAndLineEnds<LineFeedCount::kSkipped>(std::string_view(text), found_uncounted);
      std::vector<std::size_t> form_feeds;
      std::vector<std::size_t> line_feeds_before_form_feeds;
      std::size_t line_feeds = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\f') {
          form_feeds.push_back(i);
          line_feeds_before_form_feeds.push_back(line_feeds);
        }
        line_feeds += text[i] == '\n';
      }
      EXPECT_EQ(found.form_feeds, form_feeds) << mark;
      EXPECT_EQ(found.crlf_paired, CrLfPairedWithin(std::string_view(text))) << mark;
      EXPECT_EQ(found.holds_cr, text.find('\r') != std::string::npos) << mark;
      EXPECT_EQ(found.line_feeds, line_feeds) << mark;
      EXPECT_EQ(found.line_feeds_before_form_feeds, line_feeds_before_form_feeds) << mark;
      EXPECT_FALSE(found.holds_surrogate);
      EXPECT_TRUE(found.line_feeds_counted);
      // Without the LFs the form feeds and the pairing are the same.
      EXPECT_EQ(found_uncounted.form_feeds, form_feeds) << mark;
      EXPECT_EQ(found_uncounted.crlf_paired, found.crlf_paired) << mark;
      EXPECT_FALSE(found_uncounted.line_feeds_counted);
    }
  }
}

// Of code units, a half of a surrogate pair anywhere in and around a block
// is found, and a character beside the halves is none.
TEST(BookLayoutTest, HalvesOfSurrogatePairsAnywhereInTheBlocks) {
  for (std::size_t at = 0; at < 2 * kPageScanBlock; ++at) {
    SCOPED_TRACE(at);
    for (const char16_t unit : {u'\xD800', u'\xDBFF', u'\xDC00', u'\xDFFF', u'\xD7FF', u'\xE000'}) {
      std::u16string text(2 * kPageScanBlock, u'x');
      text.insert(at, 1, unit);
      PageAndLineEnds found;
      ScanPageAndLineEnds<LineFeedCount::kCounted>(std::u16string_view(text), found);
      EXPECT_EQ(found.holds_surrogate, unit >= 0xD800 && unit <= 0xDFFF) << int(unit);
    }
  }
}

// Of bytes, one beyond ASCII anywhere in and around a block is found, for
// both counts.
TEST(BookLayoutTest, BytesBeyondAsciiAnywhereInTheBlocks) {
  for (std::size_t at = 0; at < 2 * kPageScanBlock + 2; ++at) {
    SCOPED_TRACE(at);
    for (const char byte : {'\x80', '\xE2', '\xFF', '\x7F'}) {
      std::string text(2 * kPageScanBlock + 1, 'x');
      text.insert(at, 1, byte);
      PageAndLineEnds counted;
      ScanPageAndLineEnds<LineFeedCount::kCounted, BeyondAscii::kLooked>(std::string_view(text),
                                                                         counted);
      PageAndLineEnds skipped;
      ScanPageAndLineEnds<LineFeedCount::kSkipped, BeyondAscii::kLooked>(std::string_view(text),
                                                                         skipped);
      EXPECT_EQ(counted.holds_beyond_ascii, byte != '\x7F') << int(byte);
      EXPECT_EQ(skipped.holds_beyond_ascii, byte != '\x7F') << int(byte);
    }
  }
}

TEST(BookLayoutTest, MarkedTextIsDecodedAndCheckedAgainstTheCodePage) {
  const std::optional<BookLayout> utf8 =
      test_support::ScanBytes("\xEF\xBB\xBF\xC3\xA4\fx", {.ansi_code_page = kKeeping});
  ASSERT_TRUE(utf8.has_value());
  EXPECT_EQ(utf8->encoding, TextEncoding::kUtf8);
  EXPECT_EQ(utf8->form, BookForm::kAsciiBytes);
  EXPECT_TRUE(utf8->fits_ansi_code_page);
  EXPECT_EQ(utf8->pages, 2u);
  EXPECT_EQ(utf8->text_begin, 3u);

  const std::optional<BookLayout> braille =
      test_support::ScanBytes("\xEF\xBB\xBF\xE2\xA0\x81", {.ansi_code_page = kKeeping});
  ASSERT_TRUE(braille.has_value());
  EXPECT_FALSE(braille->fits_ansi_code_page);

  // An odd last byte of UTF-16 lies beyond the text.
  const std::optional<BookLayout> utf16 = test_support::ScanBytes(Bytes("\xFF\xFE"
                                                                        "a\0\f\0b"),
                                                                  {.ansi_code_page = kKeeping});
  ASSERT_TRUE(utf16.has_value());
  EXPECT_EQ(utf16->encoding, TextEncoding::kUtf16LittleEndian);
  EXPECT_EQ(utf16->text_begin, 2u);
  EXPECT_EQ(utf16->text_end, 6u);
  EXPECT_EQ(utf16->pages, 1u);

  // Where the ANSI code page does not give bytes back, they are decoded.
  const std::optional<BookLayout> decoded =
      test_support::ScanBytes("a\fb", {.ansi_code_page = kDecoding});
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->form, BookForm::kDecoded);
  EXPECT_EQ(decoded->pages, 2u);

  EXPECT_EQ(test_support::ScanBytes("\xEF\xBB\xBF\xC3", {.ansi_code_page = kKeeping}),
            std::nullopt);
}

// The report skips the fingerprint; everything else it learns of the book
// is what the exchange learns.
TEST(BookLayoutTest, ASkippedFingerprintChangesNothingElse) {
  const std::string books[] = {
      "a\r\n\fb\r\n\f\r\n",
      "\xEF\xBB\xBF\xC3\xA4\fx\n",
      Bytes("\xFF\xFE"
            "a\0\f\0b\0\r\0"),
  };
  for (const std::string& bytes : books) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    for (const CodePage code_page : {kKeeping, kDecoding}) {
      const std::optional<FingerprintedLayout> taken =
          test_support::ScanBytesForSave(bytes, {.ansi_code_page = code_page, .block_size = 3});
      const std::optional<BookLayout> skipped =
          test_support::ScanBytes(bytes, {.ansi_code_page = code_page, .block_size = 3});
      ASSERT_TRUE(taken.has_value() && skipped.has_value());
      EXPECT_EQ(*skipped, taken->layout);
    }
  }
}

}  // namespace
}  // namespace braille
