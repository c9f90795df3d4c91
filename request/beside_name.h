// The name of the output that goes beside its input.
#pragma once

#include "platform/platform.h"

namespace run {

// The input's name with "_getauscht" after its stem: before the last dot of
// the file name, where the file name has one after its first character, and
// at the end otherwise ("band/buch.brl" gives "band/buch_getauscht.brl",
// "buch" gives "buch_getauscht"). The folder part stays as written.
platform::Text BesideName(platform::TextView input);

}  // namespace run
