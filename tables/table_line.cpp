/*
 * Parses one line of a display table and reports bad syntax as a BadLine value, not as an
 * exception. Words hands out the words from left to right and uses each one up, so ReadTableLine
 * must ask in the order of the format: direction prefixes, opcode, then operands. ReadCharacter
 * and ReadDots must each accept their whole word. What follows the last operand is not looked at,
 * which is why a remark may stand there.
 */
#include "tables/table_line.h"

#include <cstddef>
#include <optional>

#include "codec/unicode.h"

namespace tables {
namespace {

// A carriage return is no blank: left in the line, it would become part of a word and spoil the
// dots.
constexpr bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// The words of a line, one after the other.
class Words {
 public:
  // Only a view is kept, so the text of the line must outlive this object and the words it gives
  // out.
  explicit Words(std::u16string_view line) : rest_(line) {}

  // The next word; empty where the line has no more.
  std::u16string_view Next() {
    std::size_t start = 0;
    while (start < rest_.size() && IsBlank(rest_[start])) ++start;
    std::size_t end = start;
    while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
    // At the end of the line start and end meet, so the word is empty, and so is each one asked
    // for after it.
    const std::u16string_view word = rest_.substr(start, end - start);
    rest_.remove_prefix(end);
    return word;
  }

 private:
  std::u16string_view rest_;
};

std::optional<char32_t> HexValue(std::u16string_view digits) {
  char32_t value = 0;
  for (const char16_t digit : digits) {
    // Callers pass at most eight digits, which just fill 32 bits, so no digit is shifted out.
    value <<= 4;
    if (digit >= u'0' && digit <= u'9') {
      value |= digit - u'0';
    } else if (digit >= u'a' && digit <= u'f') {
      value |= digit - u'a' + 10;
    } else if (digit >= u'A' && digit <= u'F') {
      value |= digit - u'A' + 10;
    } else {
      return std::nullopt;
    }
  }
  return value;
}

// The character of an escape at the start of `word` (after its backslash),
// and how many code units it takes there; nothing where it is none.
std::optional<char32_t> ReadEscape(std::u16string_view word, std::size_t& length) {
  if (word.empty()) return std::nullopt;
  // Counts the units after the backslash; ReadCharacter adds one for the backslash itself.
  length = 1;
  switch (word[0]) {
    case u'\\':
      return U'\\';
    case u'e':
      return U'\x1B';
    case u'f':
      return U'\f';
    case u'n':
      return U'\n';
    case u'r':
      return U'\r';
    case u's':
      return U' ';
    case u't':
      return U'\t';
    case u'v':
      return U'\v';
    default:
      break;
  }
  std::size_t digits = 0;
  switch (word[0]) {
    case u'x':
    case u'X':
      digits = 4;
      break;
    case u'y':
    case u'Y':
      digits = 5;
      break;
    case u'z':
    case u'Z':
      digits = 8;
      break;
    default:
      return std::nullopt;
  }
  // Only too few digits fail here. In \x00411 the first four give 'A', and the '1' left over makes
  // ReadCharacter refuse the word as two characters.
  if (word.size() < 1 + digits) return std::nullopt;
  length = 1 + digits;
  return HexValue(word.substr(1, digits));
}

// The one character `word` writes; nothing where it writes none or more.
std::optional<char32_t> ReadCharacter(std::u16string_view word) {
  std::optional<char32_t> character;
  while (!word.empty()) {
    // Text is left although a character was already read, so the word holds more than one.
    if (character) return std::nullopt;
    std::size_t length = 1;
    if (word[0] == u'\\') {
      character = ReadEscape(word.substr(1), length);
      if (!character) return std::nullopt;
      ++length;
    } else if (word.size() >= 2 && codec::IsHighSurrogate(word[0]) &&
               codec::IsLowSurrogate(word[1])) {
      // A character above U+FFFF takes two code units, U+1D400 being D835 DC00; read singly they
      // would count as two characters.
      character = codec::CombineSurrogates(word[0], word[1]);
      length = 2;
    } else {
      character = word[0];
    }
    word.remove_prefix(length);
  }
  return character;
}

struct DotsReading {
  Dots dots = 0;
  bool virtual_dots = false;
};

std::optional<DotsReading> ReadDots(std::u16string_view word) {
  if (word.empty()) return std::nullopt;
  // Zero is allowed only as the whole word. Within a longer one it is no dot, so "10" and "00"
  // fail in the loop.
  if (word == u"0") return DotsReading{};
  DotsReading reading;
  unsigned seen = 0;  // bit n: dot n + 1, the real and the virtual ones
  for (const char16_t digit : word) {
    unsigned dot = 0;
    if (digit >= u'1' && digit <= u'9') {
      dot = digit - u'1';
    } else if (digit >= u'a' && digit <= u'f') {
      dot = digit - u'a' + 9;
    } else if (digit >= u'A' && digit <= u'F') {
      dot = digit - u'A' + 9;
    } else {
      return std::nullopt;
    }
    // The bit is already set, so the dot is given twice.
    if ((seen & (1U << dot)) != 0) return std::nullopt;
    seen |= 1U << dot;
  }
  // "179" sets bits 0, 6 and 8, so seen is 0x141: the low byte 0x41 keeps the real dots, and the
  // rest shows that a virtual one was there.
  reading.dots = static_cast<Dots>(seen & 0xFF);
  reading.virtual_dots = seen > 0xFF;
  return reading;
}

}  // namespace

TableLine ReadTableLine(std::u16string_view line) {
  Words words(line);
  std::u16string_view opcode = words.Next();
  // Tested on the first word only, so "display # 3456" can still define the character '#'.
  if (opcode.empty() || opcode[0] == u'#') return SilentLine{};
  bool nofor = false;
  bool noback = false;
  // Prefixes may repeat and come in either order. A line of prefixes alone ends the loop with an
  // empty opcode, which is refused below.
  for (;; opcode = words.Next()) {
    if (opcode == u"nofor") {
      nofor = true;
    } else if (opcode == u"noback") {
      noback = true;
    } else {
      break;
    }
  }
  if (nofor && noback) return BadLine{};
  if (opcode == u"include") {
    const std::u16string_view file = words.Next();
    if (file.empty()) return BadLine{};
    return TableInclude{platform::Text(file)};
  }
  if (opcode != u"display") return BadLine{};
  const std::optional<char32_t> character = ReadCharacter(words.Next());
  if (!character) return BadLine{};
  const std::optional<DotsReading> dots = ReadDots(words.Next());
  if (!dots) return BadLine{};
  return CellRule{.character = *character,
                  .dots = dots->dots,
                  .reads = !noback,
                  .writes = !nofor,
                  .virtual_dots = dots->virtual_dots};
}

}  // namespace tables
