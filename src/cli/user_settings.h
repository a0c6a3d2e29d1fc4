#pragma once

#include <memory>

#include "app/profile_store.h"
#include "contracts/environment.h"
#include "model/file_system.h"

namespace kexa {

// The user's settings in the file the program keeps ($XDG_CONFIG_HOME/Norvane/Kexa.conf,
// written by the program through QSettings); none when neither that folder nor the home
// folder is known.
std::unique_ptr<ProfileStore> OpenUserSettings(const Environment& environment, FileSystem& files);

}  // namespace kexa
