#include "errors/exception.h"

namespace errors {

// Out of line, so that the family's table of virtual functions is made here
// once.
Exception::~Exception() = default;

}  // namespace errors
