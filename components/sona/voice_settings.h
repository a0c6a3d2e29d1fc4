#pragma once

#include <string>

namespace kexa {

// The engine's voice: the speech that speaks (the program's own or the system's, with
// its output module), a voice name of it and its rate, pitch and volume.
struct VoiceSettings {
  static constexpr const char* kProgramSpeech = "eSpeak NG";
  static constexpr const char* kSystemSpeech = "System speech";
  static constexpr int kMinRate = 80;  // words per minute
  static constexpr int kMaxRate = 450;
  static constexpr int kMaxPitch = 100;
  static constexpr int kMaxVolume = 200;  // percent

  std::string voice = "English (America)";
  int rate = 175;
  int pitch = 50;
  int volume = 100;
  std::string speech = kProgramSpeech;
  std::string module{};  // the system's default when empty

  bool System() const { return speech == kSystemSpeech; }

  // The same settings with every number inside its range.
  VoiceSettings Clamped() const;

  bool operator==(const VoiceSettings&) const = default;
};

}  // namespace kexa
