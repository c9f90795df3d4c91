// Unicode Braille without a byte-order mark: a file without a mark is read
// as UTF-8 where its bytes are valid UTF-8 and its characters beyond ASCII
// are all Braille patterns (U+2800 to U+28FF), at least one of them; every
// other file without a mark is in the ANSI code page. An ANSI book practically
// never reads so: each of its cells would have to be "â" and two particular
// characters after it, throughout.
//
// The load decides at the book's first byte beyond ASCII: a byte that cannot
// begin a Braille pattern rules Unicode Braille out at once. Where it may
// begin one, the book is read as UTF-8 from its start, and read once more in
// the ANSI code page where anything later rules it out.
#pragma once

#include <cstddef>
#include <string_view>

namespace braille {

// How the load reads a book without a mark, as far as it knows.
enum class MarklessReading {
  // In the ANSI code page, until the first byte beyond ASCII decides.
  kAsciiSoFar,
  // As UTF-8, from the start: the first byte beyond ASCII may begin a
  // Braille pattern, and nothing has ruled Unicode Braille out yet.
  kUnicodeBraille,
  // In the ANSI code page: Unicode Braille is ruled out.
  kAnsi,
};

inline constexpr char16_t kFirstBraillePattern = 0x2800;
inline constexpr char16_t kLastBraillePattern = 0x28FF;

constexpr bool IsBraillePattern(char16_t character) {
  return character >= kFirstBraillePattern && character <= kLastBraillePattern;
}

// Whether `bytes`, which begin with a byte beyond ASCII, may be the start of
// the UTF-8 of a Braille pattern (E2 A0..A3 80..BF), as far as they go.
bool MayBeginBraillePattern(std::string_view bytes);

// Whether bytes are valid UTF-8 whose characters beyond ASCII are all
// Braille patterns, looked at in pieces of any size as they come, without
// decoding: each byte beyond ASCII must be one of the three of a pattern.
class BraillePatternCheck {
 public:
  // False once a byte rules it out.
  bool Add(std::string_view bytes);
  // False where the bytes end inside a pattern.
  bool Finish() const { return valid_ && pending_ == 0; }

 private:
  bool valid_ = true;
  // The bytes of a pattern seen so far (0 to 2), which the next piece
  // completes.
  std::size_t pending_ = 0;
};

}  // namespace braille
