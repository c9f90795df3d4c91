// Masks of the units of a text, a bit for each unit that is a line end, a
// form feed or a blank, the first unit in the lowest bit: the scans of the
// report find what they look for sixteen or sixty-four units at a time, and
// count and measure with bit operations. SSE2 (every x86-64 processor) where
// the compiler has it, plain loops elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace braille {

// The blank (U+0020): a page that holds nothing but blanks, line ends and
// its form feed is a blank page, and a line of nothing but blanks is empty.
inline constexpr char kBlank = ' ';

template <typename Unit>
constexpr bool IsBlank(Unit unit) {
  return unit == Unit(kBlank);
}

template <typename Unit>
constexpr bool IsLineOrPageEnd(Unit unit) {
  return unit == Unit('\r') || unit == Unit('\n') || unit == Unit('\f');
}

// The units a mask of line and page ends covers.
inline constexpr std::size_t kMaskBlock = 16;

// A bit for each of the kMaskBlock units from `data` on that is one of
// `kWanted`: every mask the scans use is made here.
template <typename Unit, Unit... kWanted>
std::uint32_t UnitsAmong(const Unit* data) {
#if defined(__SSE2__)
  if constexpr (sizeof(Unit) == 1) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    __m128i found = _mm_setzero_si128();
    ((found = _mm_or_si128(found, _mm_cmpeq_epi8(units, _mm_set1_epi8(kWanted)))), ...);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
  } else {
    const auto found_from = [](const Unit* from) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      __m128i found = _mm_setzero_si128();
      ((found = _mm_or_si128(found,
                             _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(kWanted))))),
       ...);
      return found;
    };
    // Each 16-bit finding is 0 or -1, which packs into one byte.
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_packs_epi16(found_from(data), found_from(data + kMaskBlock / 2))));
  }
#else
  std::uint32_t found = 0;
  for (std::size_t i = 0; i < kMaskBlock; ++i) {
    found |= std::uint32_t{((data[i] == kWanted) || ...)} << i;
  }
  return found;
#endif
}

// A bit for each CR, LF and form feed among the kMaskBlock units from `data`
// on. A book has one about every twenty units, so each must cost next to
// nothing to find.
template <typename Unit>
std::uint32_t LineAndPageEnds(const Unit* data) {
  return UnitsAmong<Unit, Unit('\r'), Unit('\n'), Unit('\f')>(data);
}

// The bytes a ByteMasks covers.
inline constexpr std::size_t kWideBlock = 64;

// The ends of lines and pages and the blanks among kWideBlock bytes, or fewer.
struct ByteMasks {
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
  std::uint64_t form_feed = 0;  // from the positions the load found
  std::uint64_t blank = 0;
};

// A bit for each byte of the kWideBlock bytes from `data` on that is
// `kByte`.
template <char kByte>
std::uint64_t BitsOf(const char* data) {
  std::uint64_t bits = 0;
  for (std::size_t part = 0; part < kWideBlock / kMaskBlock; ++part) {
    bits |= std::uint64_t{UnitsAmong<char, kByte>(data + kMaskBlock * part)} << (kMaskBlock * part);
  }
  return bits;
}

// The bits [from, from + width) of the masks, moved down to bit 0.
inline ByteMasks PartOf(const ByteMasks& masks, std::uint64_t from, std::uint64_t width) {
  const std::uint64_t kept = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  return {(masks.cr >> from) & kept, (masks.lf >> from) & kept, 0, (masks.blank >> from) & kept};
}

// The set bits of `bits`, counted without the processor's own instruction,
// which the x86-64 baseline lacks (std::popcount becomes a library call).
constexpr std::uint64_t CountBits(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555u;
  bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return (bits * 0x0101010101010101u) >> 56;
}

// Whether `bits` holds `length` (1 to 63) set bits in a row.
constexpr bool HasRunOfOnes(std::uint64_t bits, std::uint64_t length) {
  std::uint64_t run = 1;  // each set bit now starts a run of this length
  for (; run * 2 <= length; run *= 2) bits &= bits >> run;
  return (bits & (bits >> (length - run))) != 0;
}

constexpr std::uint64_t LongestRunOfOnes(std::uint64_t bits) {
  std::uint64_t longest = 0;
  for (; bits != 0; bits &= bits << 1) ++longest;
  return longest;
}

}  // namespace braille
