#pragma once

#include <string_view>

#include "contracts/setting_modes.h"

namespace kexa {

// The mode Ctrl+F12 steps to: off, off with a screen reader, on, and off again.
SelfVoicingMode NextSelfVoicingMode(SelfVoicingMode mode);

// What is said when the mode changes; empty for a value without a meaning.
std::string_view SelfVoicingModeText(SelfVoicingMode mode);

}  // namespace kexa
