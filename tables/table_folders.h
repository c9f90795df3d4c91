// Where the tables of this system are: the folders of LOUIS_TABLEPATH, the
// field's own variable, and then the folder this build installs them in.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace tables {

// The environment variable that names table folders, parted by commas.
inline constexpr platform::TextView kTablePathVariable = u"LOUIS_TABLEPATH";

// The folders a value of LOUIS_TABLEPATH names, in its order; empty parts
// name none.
std::vector<platform::Text> FoldersOfTablePath(platform::TextView value);

// The folder the tables of this build are installed in: on Windows the
// folder "tabellen" beside the program; elsewhere the folder the build was
// configured with (Debian's liblouis-data).
platform::Text InstalledTableFolder();

// `name` in `folder`.
platform::Text PathInFolder(platform::TextView folder, platform::TextView name);

}  // namespace tables
