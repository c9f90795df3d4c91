// The facts of the Windows build that never change while the program runs.
// platform/platform.h makes them the constants of the build; they are plain
// values, without a system header, so that tests of either build can read
// them (the POSIX side: platform/posix/traits.h).
#pragma once

#include <string_view>

#include "platform/common/argument_convention.h"

namespace platform {

struct Win32Traits {
  static constexpr ArgumentConvention kArgumentConvention = ArgumentConvention::kWindows;
  static constexpr std::u16string_view kBuildTag = u"Win64";
  // A name starts after the last "\" or ":" ("C:name" is a name on drive C).
  static constexpr bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u':'; }
  // A name is put into a folder after a "\".
  static constexpr char16_t kPathSeparator = u'\\';
  // The beep is a sound of its own (MessageBeep).
  static constexpr bool kBeepIsWrittenToAStream = false;
  static constexpr std::u16string_view kConsoleLineEnd = u"\r\n";
  static constexpr bool kFileNamesIgnoreCase = true;
  // No name stands for a standard stream: "-" is a file like any other.
  static constexpr std::u16string_view kStandardStreamName = u"";
};

}  // namespace platform
