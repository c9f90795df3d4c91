/*
 * Turns either form of the command line into one list of arguments: std::visit picks the
 * ArgumentsOf overload by the form held, and the functions without parameters supply the running
 * process and the build's convention.
 */
#include "params/process_arguments.h"

#include <variant>

#include "params/command_line.h"

namespace params {
namespace {

// The arguments of each form of the command line.
std::vector<platform::Text> ArgumentsOf(const platform::WholeCommandLine& whole) {
  return SplitCommandLine(whole.line);
}
std::vector<platform::Text> ArgumentsOf(const platform::ArgumentList& list) {
  return list.arguments;
}

}  // namespace

std::vector<platform::Text> ProcessArguments(const platform::CommandLine& command_line) {
  // Each alternative of the variant needs an ArgumentsOf overload, or this call does not compile.
  return std::visit([](const auto& form) { return ArgumentsOf(form); }, command_line);
}

std::vector<platform::Text> ProcessArguments() {
  return ProcessArguments(platform::ProcessCommandLine());
}

char16_t OptionPrefix(platform::ArgumentConvention convention) {
  switch (convention) {
    case platform::ArgumentConvention::kWindows:
      return u'/';
    case platform::ArgumentConvention::kPosix:
      return u'-';
  }
  // Reached only for a value outside the two enumerators.
  return u'/';
}

char16_t OptionPrefix() { return OptionPrefix(platform::kArgumentConvention); }

}  // namespace params
