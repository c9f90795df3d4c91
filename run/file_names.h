// The two files of a run, named as the argument check took them from the
// command line.
#pragma once

#include "platform/platform.h"

struct FileNames {
  platform::Text input;
  platform::Text output;
};
