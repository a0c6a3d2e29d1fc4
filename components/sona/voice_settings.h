#pragma once

#include <string>

namespace kexa {

// The engine's voice: a voice name of the synthesizer and its rate, pitch and volume.
struct VoiceSettings {
  static constexpr int kMinRate = 80;  // words per minute
  static constexpr int kMaxRate = 450;
  static constexpr int kMaxPitch = 100;
  static constexpr int kMaxVolume = 200;  // percent

  std::string voice = "English (America)";
  int rate = 175;
  int pitch = 50;
  int volume = 100;

  // The same settings with every number inside its range.
  VoiceSettings Clamped() const;

  bool operator==(const VoiceSettings&) const = default;
};

}  // namespace kexa
