#pragma once

#include <string>

#include "contracts/folders.h"

namespace kexa {

// The full path of the running program, or the empty text.
std::string ExecutablePath();

// The folder of the program's read-only data (sounds, manual, the default
// "category.ini"): beside an installed program the data folder of its prefix
// (bin/kexa gives share/kexa), for a program run from the build tree the resources of
// the source tree, and else the program's own folder.
std::string ProgramDataFolder(const std::string& executablePath, Folders& folders);

}  // namespace kexa
