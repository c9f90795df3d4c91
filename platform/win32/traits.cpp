#include "platform/platform.h"

namespace platform {

TextView BuildTag() { return u"Win64"; }

bool FileNamesIgnoreCase() { return true; }

}  // namespace platform
