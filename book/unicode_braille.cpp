#include "book/unicode_braille.h"

#include <algorithm>

#include "codec/ascii.h"

namespace braille {
namespace {

// The bytes of the UTF-8 of a Braille pattern: E2 A0..A3 80..BF.
constexpr std::size_t kPatternBytes = 3;

// Whether `byte` may stand at `place` (0 to 2) of a pattern's bytes.
constexpr bool FitsPattern(char byte, std::size_t place) {
  const auto value = static_cast<unsigned char>(byte);
  if (place == 0) return value == 0xE2;
  if (place == 1) return value >= 0xA0 && value <= 0xA3;
  return value >= 0x80 && value <= 0xBF;
}

constexpr bool IsPatternAt(std::string_view bytes, std::size_t at) {
  return FitsPattern(bytes[at], 0) && FitsPattern(bytes[at + 1], 1) &&
         FitsPattern(bytes[at + 2], 2);
}

}  // namespace

bool MayBeginBraillePattern(std::string_view bytes) {
  const std::size_t known = std::min(bytes.size(), kPatternBytes);
  for (std::size_t at = 0; at < known; ++at) {
    if (!FitsPattern(bytes[at], at)) return false;
  }
  return true;
}

bool BraillePatternCheck::Add(std::string_view bytes) {
  std::size_t at = 0;
  // The rest of a pattern that the end of the last piece cut.
  for (; valid_ && pending_ > 0 && at < bytes.size(); ++at) {
    valid_ = FitsPattern(bytes[at], pending_);
    pending_ = (pending_ + 1) % kPatternBytes;
  }
  while (valid_ && at < bytes.size()) {
    at += codec::AsciiRun(bytes.data() + at, bytes.size() - at);
    while (at + kPatternBytes <= bytes.size() && IsPatternAt(bytes, at)) at += kPatternBytes;
    if (at == bytes.size() || static_cast<unsigned char>(bytes[at]) < 0x80) continue;
    // A byte beyond ASCII that begins no whole pattern: the start of one
    // that the end of the piece cuts, or none.
    const std::size_t rest = bytes.size() - at;
    valid_ = rest < kPatternBytes && MayBeginBraillePattern(bytes.substr(at));
    pending_ = rest;
    at = bytes.size();
  }
  return valid_;
}

}  // namespace braille
