#include "errors/exception.h"

#include <ostream>

namespace errors {

std::ostream& operator<<(std::ostream& out, FailureReason reason) {
  switch (reason) {
    case FailureReason::kSystemError:
      return out << "system error";
    case FailureReason::kBookChanged:
      return out << "book changed";
    case FailureReason::kEmptyText:
      return out << "empty text";
    case FailureReason::kOutputIsInput:
      return out << "output is the input";
    case FailureReason::kNotDecodable:
      return out << "not decodable";
    case FailureReason::kNoStandardOutput:
      return out << "no standard output";
  }
  return out << "reason " << static_cast<int>(reason);
}

}  // namespace errors
