/*
 * Answers questions about the platform with values fixed for this build.
 */
#include "platform/platform.h"

namespace platform {

TextView BuildTag() { return u"Linux"; }

bool FileNamesIgnoreCase() { return false; }

bool BeepIsWrittenToAStream() { return true; }

}  // namespace platform
