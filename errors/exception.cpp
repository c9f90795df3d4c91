#include "errors/exception.h"

namespace errors {

// Out of line, so that the family's table of virtual functions is made here
// once.
Exception::~Exception() = default;

CaughtFailure KeptFailure(const Exception& failure) {
  if (const auto* in_out = dynamic_cast<const InOutError*>(&failure)) return *in_out;
  if (const auto* memory = dynamic_cast<const OutOfMemory*>(&failure)) return *memory;
  return std::monostate();
}

}  // namespace errors
