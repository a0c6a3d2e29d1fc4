#pragma once

#include <string_view>

#include "app/profile_store.h"
#include "contracts/settings.h"

namespace kexa {

inline constexpr std::string_view kSettingsSection = "Settings";

// Reads every value of the "Settings" section in its fixed order; a missing value keeps
// the one of defaults. The face name is cut to 30 characters.
Settings LoadSettings(const ProfileStore& store, const Settings& defaults);

// Writes every value in the same order.
void SaveSettings(ProfileStore& store, const Settings& settings);

}  // namespace kexa
