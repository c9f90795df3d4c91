/*
 * Checks which pages count as longer than a book's full pages. A book is written as a list of line
 * counts, one per page, and run through a fresh counter, so each case stands on its own. The cases
 * sit on both sides of each limit: ten full pages, ten lines, half of the book.
 */
#include "report/page_lengths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace braille {
namespace {

std::optional<LongPages> LongPagesOf(const std::vector<std::uint64_t>& lengths) {
  PageLengths counted;
  for (const std::uint64_t lines : lengths) counted.Add(lines);
  return counted.Finish();
}

// `count` pages of `lines` each.
std::vector<std::uint64_t> Pages(std::size_t count, std::uint64_t lines) {
  return std::vector<std::uint64_t>(count, lines);
}

// Joins books in page order, which matters because a page's number is its place in the list. The
// left side is a copy, so the operands stay as they were.
std::vector<std::uint64_t> operator+(std::vector<std::uint64_t> a,
                                     const std::vector<std::uint64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In the second case page 6 has 27 lines, page 17 has 40 and page 18 has 26: the first by place is
// reported, not the longest. Ten full pages of 20 are just enough, ten of 23 are too few. With 20
// and 25 lines on ten pages each, taking 20 as full would report ten long pages.
TEST(PageLengthsTest, FindsThePagesLongerThanTheFullPages) {
  const struct {
    std::string name;
    std::vector<std::uint64_t> lengths;
    std::optional<LongPages> long_pages;
  } cases[] = {
      {"one long page among short ones", Pages(17, 25) + Pages(1, 29) + Pages(3, 12) + Pages(9, 25),
       LongPages{25, 18, 29, 1}},
      {"three long pages, the first of them not the longest",
       Pages(5, 25) + Pages(1, 27) + Pages(10, 25) + Pages(1, 40) + Pages(1, 26),
       LongPages{25, 6, 27, 3}},
      {"the long page first", Pages(1, 30) + Pages(10, 25), LongPages{25, 1, 30, 1}},
      {"exactly half the pages full", Pages(10, 25) + Pages(9, 5) + Pages(1, 26),
       LongPages{25, 20, 26, 1}},
      {"two lengths of half the pages each: the longer is full", Pages(10, 20) + Pages(10, 25),
       std::nullopt},
      {"short pages only", Pages(10, 25) + Pages(8, 3) + Pages(1, 0), std::nullopt},
      {"fewer than ten full pages", Pages(9, 25) + Pages(1, 29), std::nullopt},
      {"full pages of fewer than ten lines", Pages(20, 9) + Pages(1, 29), std::nullopt},
      {"no length on half the pages", Pages(10, 25) + Pages(6, 24) + Pages(6, 23) + Pages(1, 29),
       std::nullopt},
      {"no pages", {}, std::nullopt},
  };
  for (const auto& [name, lengths, long_pages] : cases) {
    const std::optional<LongPages> found = LongPagesOf(lengths);
    EXPECT_EQ(found.has_value(), long_pages.has_value()) << name;
    // A failed EXPECT_EQ does not end the test, so both must hold a value before they are read.
    if (found && long_pages) {
      EXPECT_EQ(*found, *long_pages)
          << name << ": " << found->full_lines << " " << found->first_page << " "
          << found->first_page_lines << " " << found->count;
    }
  }
}

}  // namespace
}  // namespace braille
