#include "params/process_arguments.h"

#include "params/command_line.h"

std::vector<platform::Text> ProcessArguments(platform::ArgumentConvention convention) {
  switch (convention) {
    case platform::ArgumentConvention::kWindows:
      return SplitCommandLine(platform::WholeCommandLine());
    case platform::ArgumentConvention::kPosix:
      return platform::ArgumentList();
  }
  return {};
}

std::vector<platform::Text> ProcessArguments() {
  return ProcessArguments(platform::ArgumentConventionInUse());
}

char16_t OptionPrefix(platform::ArgumentConvention convention) {
  switch (convention) {
    case platform::ArgumentConvention::kWindows:
      return u'/';
    case platform::ArgumentConvention::kPosix:
      return u'-';
  }
  return u'/';
}

char16_t OptionPrefix() { return OptionPrefix(platform::ArgumentConventionInUse()); }
