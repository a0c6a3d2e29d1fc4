#include "speech/self_voicing_mode.h"

namespace kexa {

int NextSelfVoicingMode(int mode) {
  if (mode == kVoiceOff) return kVoiceOffWithScreenReader;
  if (mode == kVoiceOffWithScreenReader) return kVoiceOn;
  return kVoiceOff;
}

std::string_view SelfVoicingModeText(int mode) {
  switch (mode) {
    case kVoiceOff:
      return "voice off";
    case kVoiceOffWithScreenReader:
      return "voice off if screen reader running";
    case kVoiceOn:
      return "voice on";
    default:
      return {};
  }
}

}  // namespace kexa
