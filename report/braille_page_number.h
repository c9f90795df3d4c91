// The Braille page number a page shows: at the right end of its first or its
// last non-empty line, after at least two blanks or alone on the line, the
// number sign "#" and the digit letters a to j (1 to 9, 0), small or capital
// ("#a" is 1, "#bf" 26, "#AJ" 10); "p" before the sign marks a preliminary
// page ("p#c"), "t" a transcriber's page. Blanks after the number do not
// count.
//
// The reader watches a text as it streams by and keeps only the last few
// units of the line being read, so a page of any length costs the same small
// memory and a long line is not looked at unit by unit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "report/unit_masks.h"

namespace braille {

// The three numberings a book may hold, each running on its own.
enum class PageNumberKind : std::uint8_t {
  kMain,         // "#a"
  kPreliminary,  // "p#a"
  kTranscriber,  // "t#a"
};

struct BraillePageNumber {
  PageNumberKind kind = PageNumberKind::kMain;
  std::uint32_t value = 0;  // from 1
  bool operator==(const BraillePageNumber&) const = default;
};

// The most digits a page number has; a longer one is taken for no number.
inline constexpr std::size_t kMaxPageNumberDigits = 6;

// What a page shows: the number of its first and of its last non-empty line
// (the same line on a page of one), and whether it holds nothing but blanks
// (U+0020) and line ends.
struct PageNumberSighting {
  std::optional<BraillePageNumber> top;
  std::optional<BraillePageNumber> bottom;
  bool blank = true;
  bool operator==(const PageNumberSighting&) const = default;
};

// The end of the line being read: its last units before any trailing blanks,
// as ASCII (a unit beyond ASCII is kept as one that no number holds).
class LineTail {
 public:
  // Units of the line, without line ends or form feeds: bytes, or UTF-16
  // code units. Only the end of the run can matter: its last unit that is no
  // blank and the few before it.
  template <typename Unit>
  void Add(std::basic_string_view<Unit> units) {
    std::size_t end = units.size();
    while (end > 0 && IsBlank(units[end - 1])) --end;
    if (end == 0) {
      trailing_blanks_ += units.size();
      return;
    }
    if constexpr (sizeof(Unit) == 1) {
      if (end >= kSize) {
        // The run's own bytes are the whole tail; a byte beyond ASCII is no
        // character of a number as it stands.
        std::memcpy(tail_.data(), units.data() + (end - kSize), kSize);
      } else {
        Take(units.data(), end);
      }
    } else {
      Take(units.data(), end);
    }
    length_ += trailing_blanks_ + end;
    trailing_blanks_ = units.size() - end;
  }

  // The line holds nothing but blanks so far.
  bool Blank() const { return length_ == 0; }
  // The number at the line's right end, if it ends with one.
  std::optional<BraillePageNumber> Number() const;
  // Starts the next line.
  void Clear() {
    length_ = 0;
    trailing_blanks_ = 0;
  }

 private:
  // Two blanks before "p#" and the digits.
  static constexpr std::size_t kSize = 2 + 2 + kMaxPageNumberDigits;

  // Takes the first `end` units into the tail, after the blanks before them.
  void Take(const char* units, std::size_t end);
  void Take(const char16_t* units, std::size_t end);
  template <typename Unit>
  void TakeUnits(const Unit* units, std::size_t end);

  std::array<char, kSize> tail_{};  // the last min(length_, kSize) units, oldest first
  std::uint64_t length_ = 0;        // the line's units up to its last one that is no blank
  std::uint64_t trailing_blanks_ = 0;
};

// Reads the number at the top and at the bottom of each page of a text.
class PageNumberReader {
 public:
  // Units of a line, without line ends or form feeds.
  template <typename Unit>
  void Add(std::basic_string_view<Unit> units) {
    lines_[current_].Add(units);
  }
  // A line end.
  void EndLine() {
    if (!lines_[current_].Blank()) {
      // Only the first and the last non-empty line are read; which is the
      // last shows at the page's end, so the line is kept until another
      // follows.
      top_is_last_ = page_.blank;
      if (page_.blank) ReadTop();
      current_ ^= 1;
    }
    lines_[current_].Clear();
  }
  // The end of a page (its form feed, or the end of the text): what it
  // showed. The next page starts.
  PageNumberSighting EndPage();
  // Whether a line of the page so far held more than blanks: its top is read.
  bool TopRead() const { return !page_.blank; }

 private:
  void ReadTop();

  // The line being read, and the page's last non-empty line before it.
  std::array<LineTail, 2> lines_;
  std::size_t current_ = 0;
  // The page's first non-empty line is its last so far: its number is read.
  bool top_is_last_ = false;
  PageNumberSighting page_;
};

}  // namespace braille
