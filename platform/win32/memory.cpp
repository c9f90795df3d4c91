// Memory advice on Windows: large pages there need a privilege that users
// rarely hold and memory allocated as such from the start, so the advice
// changes nothing.
#include "platform/platform.h"

namespace platform {

void AdviseLargePages(void* /*data*/, std::size_t /*size*/) {}

}  // namespace platform
