#include "book/page_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

struct CutBook {
  std::string bytes;
  std::uint64_t pages_cut = 0;
  bool operator==(const CutBook&) const = default;
};

// Where the cut book first differs from the book, or nothing.
std::optional<std::uint64_t> FirstDifference(std::string_view book, std::string_view cut) {
  const auto [in_book, in_cut] = std::mismatch(book.begin(), book.end(), cut.begin(), cut.end());
  if (in_cut == cut.end()) return std::nullopt;
  return static_cast<std::uint64_t>(in_cut - cut.begin());
}

// The book read through the cut in blocks of `block_size` bytes, and handed
// on in reads of `read_size` bytes.
CutBook CutOf(std::string_view book, std::uint32_t page_lines, std::size_t block_size,
              std::size_t read_size) {
  test_support::MemoryStream stream(book);
  PageCuttingStream cut(stream, page_lines, block_size);
  CutBook result;
  std::vector<char> buffer(read_size);
  for (;;) {
    const std::size_t read = cut.Read(buffer);
    result.bytes.append(buffer.data(), read);
    // The first change is told before its bytes are handed on, and every
    // byte before it is the book's.
    if (const std::optional<std::uint64_t> difference = FirstDifference(book, result.bytes)) {
      EXPECT_TRUE(cut.FirstChange() && *cut.FirstChange() <= *difference);
    }
    if (read < buffer.size()) break;
  }
  EXPECT_EQ(cut.FirstChange().has_value(), result.bytes != book);
  result.pages_cut = cut.PagesCut();
  return result;
}

// Every case is read in blocks that split it everywhere: a CR LF, a
// UTF-16 unit and the mark at the start between two reads included.
void ExpectCut(std::string_view book, std::uint32_t page_lines, const CutBook& expected) {
  for (const std::size_t block_size :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, kLoadBlockSize}) {
    for (const std::size_t read_size : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
      EXPECT_EQ(CutOf(book, page_lines, block_size, read_size), expected)
          << testing::PrintToString(std::string(book)) << " Z=" << page_lines
          << " block=" << block_size << " read=" << read_size;
    }
  }
}

struct Case {
  std::string book;
  std::uint32_t page_lines;
  std::string cut;
  std::uint64_t pages_cut;
};

TEST(PageCutTest, CutsAfterEveryZLinesAndEndsEveryPage) {
  const Case cases[] = {
      // No form feed at all: pages of Z lines, the last one ended too.
      {"a\r\nb\r\nc\r\nd\r\ne\r\n", 2, "a\r\nb\r\n\fc\r\nd\r\n\fe\r\n\f", 1},
      {"a\nb\nc\nd\ne\n", 2, "a\nb\n\fc\nd\n\fe\n\f", 1},
      {"a\rb\rc\rd\re\r", 2, "a\rb\r\fc\rd\r\fe\r\f", 1},
      // A cut landing on the last line: the last page has Z lines.
      {"a\r\nb\r\nc\r\nd", 2, "a\r\nb\r\n\fc\r\nd\f", 1},
      {"a\r\nb\r\nc\r\nd\r\n", 2, "a\r\nb\r\n\fc\r\nd\r\n\f", 1},
      // Exactly Z lines is no cut, whether its last line ends or not.
      {"a\r\nb\r\n\fc\r\nd\r\n\f", 2, "a\r\nb\r\n\fc\r\nd\r\n\f", 0},
      {"a\r\nb\fc\r\nd\f", 2, "a\r\nb\fc\r\nd\f", 0},
      // One line more, with text or empty, is cut.
      {"a\r\nb\r\nc\f", 2, "a\r\nb\r\n\fc\f", 1},
      {"a\r\nb\r\n\r\n\f", 2, "a\r\nb\r\n\f\r\n\f", 1},
      // A long page among short ones; the others stay as they are.
      {"a\r\n\fb\r\nc\r\nd\r\ne\r\n\ff\r\n\f", 2, "a\r\n\fb\r\nc\r\n\fd\r\ne\r\n\ff\r\n\f", 1},
      {"a\nb\nc\fd\ne\nf\f", 2, "a\nb\n\fc\fd\ne\n\ff\f", 2},
      // Mixed line ends: CR CR is two, LF CR is two, CR LF is one.
      {"a\r\rb\n\rc\r\n", 2, "a\r\r\fb\n\r\fc\r\n\f", 1},
      // The final form feed: added, already there, or not for what is no
      // page (nothing, or one bare line end after the last form feed).
      {"a\r\nb", 5, "a\r\nb\f", 0},
      {"a\r\nb\f", 5, "a\r\nb\f", 0},
      {"a\fb\f\r\n", 5, "a\fb\f\r\n", 0},
      {"a\fb\f\n", 5, "a\fb\f\n", 0},
      {"a\fb\f\r\n\r\n", 5, "a\fb\f\r\n\r\n\f", 0},
      {"\r\n", 5, "\r\n\f", 0},
      {"", 5, "", 0},
      // Z = 1.
      {"a\r\nb\r\nc", 1, "a\r\n\fb\r\n\fc\f", 1},
      {"a\r\n\r\n", 1, "a\r\n\f\r\n", 1},
      // The end-of-file mark that ends the text stays last; one inside the
      // text is a character.
      {"a\r\nb\r\nc\r\n\x1A", 2, "a\r\nb\r\n\fc\r\n\f\x1A", 1},
      {"a\r\nb\r\n\x1A", 2, "a\r\nb\r\n\f\x1A", 0},
      {"a\r\nb\r\n\x1A\x1A", 2, "a\r\nb\r\n\f\x1A\f\x1A", 1},
      {"\x1A", 2, "\x1A", 0},
      // UTF-8 with its mark: the mark goes on, the text is cut by bytes.
      {"\xEF\xBB\xBF\xE2\xA0\x81\r\n\xE2\xA0\x83\r\n", 1,
       "\xEF\xBB\xBF\xE2\xA0\x81\r\n\f\xE2\xA0\x83\r\n\f", 1},
      {"\xEF\xBB\xBF", 1, "\xEF\xBB\xBF", 0},
      // UTF-16: whole units, the form feed in the book's byte order; a byte
      // 0A, 0C or 0D inside a unit is no control.
      {Bytes("\xFF\xFE"
             "a\0\r\0\n\0\x0A\x01\r\0\n\0"),
       1,
       Bytes("\xFF\xFE"
             "a\0\r\0\n\0\f\0\x0A\x01\r\0\n\0\f\0"),
       1},
      {Bytes("\xFE\xFF"
             "\0a\0\n\x0C\0\0\n"),
       1,
       Bytes("\xFE\xFF"
             "\0a\0\n\0\f\x0C\0\0\n\0\f"),
       1},
      // The odd last byte of UTF-16 and its end-of-file mark are no text.
      {Bytes("\xFF\xFE"
             "a\0\n\0b\0\x1A\0x"),
       1,
       Bytes("\xFF\xFE"
             "a\0\n\0\f\0b\0\f\0\x1A\0x"),
       1},
  };
  for (const Case& c : cases) ExpectCut(c.book, c.page_lines, {c.cut, c.pages_cut});
}

TEST(PageCutTest, CountsEachLongPageOnceHoweverOftenItIsCut) {
  std::string book;
  for (int line = 0; line < 55; ++line) book += "l\r\n";
  std::string cut;
  for (int line = 0; line < 55; ++line) {
    if (line == 25 || line == 50) cut += "\f";
    cut += "l\r\n";
  }
  ExpectCut(book, 25, {cut + "\f", 1});
  ExpectCut(book + "\f" + book, 25, {cut + "\f" + cut + "\f", 2});
}

// A CR LF whose CR ends one block the cut counts at once and whose LF
// begins the next is one line end.
TEST(PageCutTest, ACrLfAcrossTwoCountedBlocksIsOneLineEnd) {
  std::string lines;
  for (int line = 0; line < 60; ++line) lines += "bbbbbbbb\r\n";
  const std::string first = std::string(127, 'a') + "\r\n";
  const std::string book = first + lines;
  const std::size_t line_size = 10;  // "bbbbbbbb\r\n"
  const std::size_t before_cut = 49 * line_size;
  const std::string cut =
      first + lines.substr(0, before_cut) + "\f" + lines.substr(before_cut) + "\f";
  ExpectCut(book, 50, {cut, 1});
}

// A rewind, as the load asks for when a book without a mark turns out to be
// read in another form, starts the cut again: what it found before is gone,
// and the book's stream is rewound too.
TEST(PageCutTest, ARewindStartsTheCutAgain) {
  const std::string book = "l1\nl2\r\nl3";
  const std::string cut = "l1\n\fl2\r\n\fl3\f";
  for (const std::size_t read_before : {std::size_t{1}, std::size_t{5}, cut.size()}) {
    test_support::MemoryStream stream(book);
    PageCuttingStream cutting(stream, 1, 2);
    std::vector<char> buffer(read_before);
    EXPECT_EQ(cutting.Read(buffer), read_before);
    cutting.Rewind();
    EXPECT_EQ(stream.rewinds(), 1);
    EXPECT_FALSE(cutting.FirstChange());
    EXPECT_EQ(cutting.PagesCut(), 0u);
    std::string again(cut.size() + 1, '\0');
    EXPECT_EQ(cutting.Read(again), cut.size());
    again.resize(cut.size());
    EXPECT_EQ(again, cut) << "after reading " << read_before;
    EXPECT_EQ(cutting.PagesCut(), 1u);
    // Told no later than the first form feed put in.
    EXPECT_TRUE(cutting.FirstChange() && *cutting.FirstChange() <= 3);
  }
}

// Large blocks are counted a block at a time where no cut can fall in them;
// a book read a byte at a time is looked at unit by unit. Both cut alike.
TEST(PageCutTest, BlocksCountedWholeCutAsUnitByUnit) {
  const std::string_view pieces[] = {"ab", "\r\n", "\r", "\n", "\f", "cdefghij", "\x1A", "\n\r"};
  std::string book;
  std::uint32_t state = 1;
  for (int piece = 0; piece < 4000; ++piece) {
    state = state * 1103515245u + 12345u;
    const std::uint32_t choice = state >> 16;
    // Form feeds are rare, so that long pages stand between them.
    book += pieces[choice % 97 == 0 ? 4 : choice % 8 == 4 ? 0 : choice % 8];
  }
  for (const std::uint32_t page_lines : {1u, 2u, 3u, 7u, 26u, 400u}) {
    EXPECT_EQ(CutOf(book, page_lines, kLoadBlockSize, 4096), CutOf(book, page_lines, 1, 4096))
        << "Z=" << page_lines;
  }
}

}  // namespace
}  // namespace braille
