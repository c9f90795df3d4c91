// How the command line reaches the program and how options are written: a
// fact of the build (platform::kArgumentConvention in platform/platform.h).
#pragma once

namespace platform {

enum class ArgumentConvention {
  // The whole command line as one text (GetCommandLineW), split by the
  // program itself; options open with "/" anywhere in an argument.
  kWindows,
  // A ready list of arguments (argv); an option is a whole argument that
  // starts with "-", and "--" ends the options.
  kPosix,
};

}  // namespace platform
