/*
 * Supplies the fixed text that names this build's platform, Linux.
 */
#include "platform/platform.h"

namespace platform {

TextView BuildTag() { return u"Linux"; }

}  // namespace platform
