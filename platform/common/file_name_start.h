// Where a file name starts in a path, by the separators of a platform's
// traits (platform/posix/traits.h, platform/win32/traits.h). platform.h
// applies it with the traits of the build; it needs no system call, so both
// platforms' rules are tested in either build.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::common {

// The position after the last path separator of `path`, or 0 where it has
// none: "in.brl" of "C:\Bücher\in.brl" on Windows, of "/home/a/in.brl" on
// POSIX.
template <typename PlatformTraits>
constexpr std::size_t FileNameStartBy(std::u16string_view path) {
  std::size_t start = path.size();
  while (start > 0 && !PlatformTraits::IsPathSeparator(path[start - 1])) --start;
  return start;
}

}  // namespace platform::common
