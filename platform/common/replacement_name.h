// The name of the new file that replaces an output once the book in it is
// whole (OutputReplacement), and how a file left by an earlier run is told
// by its name. Both platforms make and recognise the name here, each in its
// own characters: bytes on POSIX, UTF-16 on Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::common {

// What stands between the output's name and the unique part.
inline constexpr std::string_view kReplacementMark = ".seitentausch-";
// The unique part: this many lower-case hexadecimal digits.
inline constexpr std::size_t kReplacementDigits = 16;

// ".NAME.seitentausch-0123456789abcdef" for the output NAME (a name within
// its folder, no path): hidden on POSIX, beside the output in a listing, and
// told apart from every name a user gives by its mark and its digits.
template <typename Char>
std::basic_string<Char> ReplacementName(std::basic_string_view<Char> output_name,
                                        std::uint64_t unique) {
  std::basic_string<Char> name(1, Char('.'));
  name.append(output_name);
  for (const char c : kReplacementMark) name.push_back(Char(c));
  for (std::size_t digit = kReplacementDigits; digit-- > 0;) {
    name.push_back(Char("0123456789abcdef"[(unique >> (4 * digit)) & 0xF]));
  }
  return name;
}

// True where `candidate` is a name ReplacementName makes for `output_name`,
// whatever its unique part.
template <typename Char>
bool IsReplacementName(std::basic_string_view<Char> candidate,
                       std::basic_string_view<Char> output_name) {
  const std::size_t prefix = 1 + output_name.size() + kReplacementMark.size();
  if (candidate.size() != prefix + kReplacementDigits) return false;
  if (candidate[0] != Char('.') || candidate.substr(1, output_name.size()) != output_name) {
    return false;
  }
  for (std::size_t i = 0; i < kReplacementMark.size(); ++i) {
    if (candidate[1 + output_name.size() + i] != Char(kReplacementMark[i])) return false;
  }
  for (const Char c : candidate.substr(prefix)) {
    if (!((c >= Char('0') && c <= Char('9')) || (c >= Char('a') && c <= Char('f')))) return false;
  }
  return true;
}

}  // namespace platform::common
