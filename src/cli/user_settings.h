#pragma once

#include <memory>

#include "app/profile_store.h"

namespace kexa {

// The store of the user's settings that the program itself uses (QSettings); none in a
// build without Qt, which then works with the default settings.
std::unique_ptr<ProfileStore> OpenUserSettings();

}  // namespace kexa
