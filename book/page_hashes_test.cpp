/*
 * Checks that a book hashes to one value whether its bytes arrive in pieces cut anywhere or its
 * pages arrive by number, and that form feeds are found only as whole code units. Each book is
 * written already cut into pages. LoadSum joins them and gives the hasher only bytes, encoding and
 * page count, while SaveSum hands over the page borders itself, so equal sums mean that both agree
 * on the borders too.
 */
#include "book/page_hashes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/byte_order_mark.h"
#include "book/page_rule.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

// A book's text in an encoding, cut into its pages (each up to and including
// its form feed; the last may have none).
struct Book {
  TextEncoding encoding;
  std::vector<std::string> pages;

  std::string Text() const {
    std::string text;
    for (const std::string& page : pages) text += page;
    return text;
  }
};

// A last page without a form feed must be more than a bare line end, as "zz\r" is: a lone "\r"
// there would be no page, and pages.size() would be one too many for Finish.
const Book kBooks[] = {
    {TextEncoding::kAnsi, {"A\r\n\f", "B\r\n\f", "C"}},
    {TextEncoding::kAnsi, {"\f", "\f", "x\ny\f", "zz\r"}},
    {TextEncoding::kUtf8, {"\xC3\xA4\f", "\xE2\xA0\x81\r\n\f"}},
    // The byte 0C inside U+010C and U+0C00 is no form feed.
    {TextEncoding::kUtf16LittleEndian, {Bytes("\x0C\x01\x00\x0C\x0C\x00"), Bytes("a\x00\r\x00")}},
    {TextEncoding::kUtf16BigEndian,
     {Bytes("\x01\x0C\x0C\x00\x00\x0C"), Bytes("\x00\x0C"), Bytes("\x00z")}},
};

// `piece` must not be 0, or the loop never ends. Cuts ignore characters: a piece of 1 splits every
// UTF-16 unit.
std::uint64_t LoadSum(const Book& book, std::size_t piece) {
  PageHasher hasher(book.encoding);
  const std::string text = book.Text();
  for (std::size_t at = 0; at < text.size(); at += piece) hasher.Add(text.substr(at, piece));
  return hasher.Finish(book.pages.size());
}

// The pages in exchanged order, each in parts of `part` bytes where it is
// larger than that, whole otherwise.
std::uint64_t SaveSum(const Book& book, std::size_t part) {
  PageHashes hashes;
  auto add = [&](std::size_t index) {
    const std::string& page = book.pages[index];
    if (page.size() <= part) {
      hashes.AddPage(index + 1, page);
      return;
    }
    hashes.StartPage(index + 1);
    for (std::size_t at = 0; at < page.size(); at += part) hashes.AddPart(page.substr(at, part));
    hashes.EndPage();
  };
  // Three pages go in as 2, 1, 3: the last of an odd count has no partner.
  for (std::size_t first = 0; first < book.pages.size(); first += 2) {
    if (first + 1 < book.pages.size()) add(first + 1);
    add(first);
  }
  return hashes.Sum();
}

TEST(PageHashesTest, BothPassesFindOneValueInAnyPiecesAndOrder) {
  for (const Book& book : kBooks) {
    SCOPED_TRACE(::testing::PrintToString(book.Text()));
    const std::uint64_t whole = SaveSum(book, book.Text().size());
    // The longest page has 6 bytes, so parts of 6 and 7 take the whole-page path again, while
    // pieces of 7 still cut every text.
    for (std::size_t size = 1; size <= 7; ++size) {
      EXPECT_EQ(LoadSum(book, size), whole) << "pieces of " << size;
      EXPECT_EQ(SaveSum(book, size), whole) << "parts of " << size;
    }
  }
}

TEST(PageHashesTest, OneChangedByteAnywhereChangesTheValue) {
  for (const Book& book : kBooks) {
    const std::uint64_t before = LoadSum(book, 3);
    for (std::size_t page = 0; page < book.pages.size(); ++page) {
      for (std::size_t at = 0; at < book.pages[page].size(); ++at) {
        // Flipping the lowest bit turns 0C into 0D and back, so this also removes and adds page
        // borders, while Finish is still told the old page count.
        for (const char change : {'\x01', '\x80'}) {
          Book changed = book;
          changed.pages[page][at] = static_cast<char>(changed.pages[page][at] ^ change);
          EXPECT_NE(LoadSum(changed, 3), before)
              << ::testing::PrintToString(changed.Text()) << " hashes as "
              << ::testing::PrintToString(book.Text());
        }
      }
    }
  }
}

TEST(PageHashesTest, PagesAreKeyedByTheirNumber) {
  // Two pages that trade places are another book.
  const Book ab{TextEncoding::kAnsi, {"A\f", "B\f"}};
  const Book ba{TextEncoding::kAnsi, {"B\f", "A\f"}};
  EXPECT_NE(LoadSum(ab, 7), LoadSum(ba, 7));
}

TEST(PageHashesTest, HalfAUnitAndARestThatIsNoPageCountForNothing) {
  const Book book{TextEncoding::kUtf16LittleEndian, {Bytes("A\x00\x0C\x00")}};
  PageHasher hasher(book.encoding);
  // After the page come a CR LF in whole units, which is no page, and one byte of a cut unit.
  hasher.Add(Bytes("A\x00\x0C\x00\r\x00\n\x00z"));
  EXPECT_EQ(hasher.Finish(1), SaveSum(book, 4));
}

TEST(FormFeedTest, FoundInWholeUnitsOnly) {
  EXPECT_EQ(FindFormFeed("ab\fc", TextEncoding::kAnsi), 2u);
  EXPECT_EQ(FindFormFeed("abc", TextEncoding::kUtf8), std::string_view::npos);
  EXPECT_EQ(FindFormFeed(Bytes("\x0C\x01\x00\x0C\x0C\x00"), TextEncoding::kUtf16LittleEndian), 4u);
  // The match is the byte at 5, but the result is where its unit starts, 4.
  EXPECT_EQ(FindFormFeed(Bytes("\x01\x0C\x0C\x00\x00\x0C"), TextEncoding::kUtf16BigEndian), 4u);
  EXPECT_EQ(FindFormFeed(Bytes("\x0C"), TextEncoding::kUtf16LittleEndian), std::string_view::npos);
}

}  // namespace
}  // namespace braille
