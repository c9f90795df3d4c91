// The facts of the POSIX build that never change while the program runs.
// platform/platform.h makes them the constants of the build; they are plain
// values, without a system header, so that tests of either build can read
// them (the Windows side: platform/win32/traits.h).
#pragma once

#include <string_view>

#include "platform/common/argument_convention.h"

namespace platform {

struct PosixTraits {
  static constexpr ArgumentConvention kArgumentConvention = ArgumentConvention::kPosix;
  static constexpr std::u16string_view kBuildTag = u"Linux";
  // A name starts after the last "/".
  static constexpr bool IsPathSeparator(char16_t c) { return c == u'/'; }
  static constexpr char16_t kPathSeparator = u'/';
  // The beep is BEL on standard error.
  static constexpr bool kBeepIsWrittenToAStream = true;
  // Text files and terminals end their lines with LF.
  static constexpr std::u16string_view kConsoleLineEnd = u"\n";
  // POSIX file systems are case-sensitive.
  static constexpr bool kFileNamesIgnoreCase = false;
  // "-" names standard input and standard output.
  static constexpr std::u16string_view kStandardStreamName = u"-";
};

}  // namespace platform
