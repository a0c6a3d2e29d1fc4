#include "sona/voice_settings.h"

#include <algorithm>

namespace kexa {

VoiceSettings VoiceSettings::Clamped() const {
  VoiceSettings clamped = *this;
  clamped.rate = std::clamp(rate, kMinRate, kMaxRate);
  clamped.pitch = std::clamp(pitch, 0, kMaxPitch);
  clamped.volume = std::clamp(volume, 0, kMaxVolume);
  return clamped;
}

}  // namespace kexa
