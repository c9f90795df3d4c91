#include "report/braille_page_number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace braille {
namespace {

constexpr char kNotAscii = '\x7F';  // stands for any unit beyond ASCII

template <typename Unit>
char AsAscii(Unit unit) {
  const auto code = static_cast<std::make_unsigned_t<Unit>>(unit);
  return code < 0x80 ? static_cast<char>(code) : kNotAscii;
}

// The digit each byte stands for as a digit letter (a to i: 1 to 9, j: 0,
// small or capital), or kNoDigit.
constexpr std::uint8_t kNoDigit = 0xFF;
constexpr std::array<std::uint8_t, 256> kDigitOf = [] {
  std::array<std::uint8_t, 256> digits{};
  digits.fill(kNoDigit);
  for (std::uint8_t digit = 0; digit < 10; ++digit) {
    const auto letter = static_cast<std::uint8_t>(digit == 0 ? 9 : digit - 1);
    digits['a' + letter] = digit;
    digits['A' + letter] = digit;
  }
  return digits;
}();

std::uint8_t DigitOf(char letter) { return kDigitOf[static_cast<unsigned char>(letter)]; }

}  // namespace

void LineTail::Take(const char* units, std::size_t end) { TakeUnits(units, end); }

void LineTail::Take(const char16_t* units, std::size_t end) { TakeUnits(units, end); }

template <typename Unit>
void LineTail::TakeUnits(const Unit* units, std::size_t end) {
  if (end >= kSize) {
    std::transform(units + (end - kSize), units + end, tail_.begin(), AsAscii<Unit>);
    return;
  }
  // The tail, the blanks before the units and the units in a row, of which
  // the last kSize are the new tail: blanks that would not reach it are left
  // out.
  const auto blanks =
      static_cast<std::size_t>(std::min<std::uint64_t>(trailing_blanks_, kSize - end));
  std::array<char, 2 * kSize> joined;
  std::memcpy(joined.data(), tail_.data(), kSize);
  for (std::size_t blank = 0; blank < blanks; ++blank) joined[kSize + blank] = kBlank;
  std::transform(units, units + end, joined.begin() + kSize + blanks, AsAscii<Unit>);
  std::memcpy(tail_.data(), joined.data() + blanks + end, kSize);
}

std::optional<BraillePageNumber> LineTail::Number() const {
  const std::size_t held = static_cast<std::size_t>(std::min<std::uint64_t>(length_, kSize));
  const char* const first = tail_.data() + kSize - held;
  std::size_t at = held;  // the units before the one being read
  while (at > 0 && DigitOf(first[at - 1]) != kNoDigit) {
    --at;
    if (held - at > kMaxPageNumberDigits) return std::nullopt;
  }
  const std::size_t digits_at = at;
  // None, a 0 first, or no number sign before them.
  if (digits_at == held || DigitOf(first[digits_at]) == 0) return std::nullopt;
  if (at == 0 || first[at - 1] != '#') return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t digit = digits_at; digit < held; ++digit)
    value = value * 10 + DigitOf(first[digit]);
  --at;
  BraillePageNumber number{PageNumberKind::kMain, value};
  if (at > 0 && (first[at - 1] == 'p' || first[at - 1] == 'P')) {
    number.kind = PageNumberKind::kPreliminary;
    --at;
  } else if (at > 0 && (first[at - 1] == 't' || first[at - 1] == 'T')) {
    number.kind = PageNumberKind::kTranscriber;
    --at;
  }
  // Two blanks before it, or nothing but blanks: a number alone on its line
  // has fewer than two before it only where the whole line is held.
  const bool two_blanks = at >= 2 && IsBlank(first[at - 1]) && IsBlank(first[at - 2]);
  if (two_blanks) return number;
  const bool alone = length_ <= kSize && std::all_of(first, first + at, IsBlank<char>);
  if (!alone) return std::nullopt;
  return number;
}

void PageNumberReader::ReadTop() {
  page_.top = lines_[current_].Number();
  page_.blank = false;
}

PageNumberSighting PageNumberReader::EndPage() {
  EndLine();
  if (!page_.blank) page_.bottom = top_is_last_ ? page_.top : lines_[current_ ^ 1].Number();
  return std::exchange(page_, PageNumberSighting());
}

}  // namespace braille
