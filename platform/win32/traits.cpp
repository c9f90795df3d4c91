/*
 * Answers platform questions with the fixed values of the Windows build.
 */
#include "platform/platform.h"

namespace platform {

TextView BuildTag() { return u"Win64"; }

bool FileNamesIgnoreCase() { return true; }

bool BeepIsWrittenToAStream() { return false; }

}  // namespace platform
