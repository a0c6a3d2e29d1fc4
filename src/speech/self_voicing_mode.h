#pragma once

#include <string_view>

namespace kexa {

// The self-voicing mode setting. A stored value may be any number; only these three
// have a meaning.
inline constexpr int kVoiceOff = 0;
inline constexpr int kVoiceOffWithScreenReader = 1;
inline constexpr int kVoiceOn = 2;

// The mode Ctrl+F12 steps to: off, off with a screen reader, on, and off again.
int NextSelfVoicingMode(int mode);

// What is said when the mode changes; empty for a value without a meaning.
std::string_view SelfVoicingModeText(int mode);

}  // namespace kexa
