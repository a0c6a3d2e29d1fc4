#include "speech/self_voicing_mode.h"

namespace kexa {

SelfVoicingMode NextSelfVoicingMode(SelfVoicingMode mode) {
  if (mode == SelfVoicingMode::Off) return SelfVoicingMode::OffWithScreenReader;
  if (mode == SelfVoicingMode::OffWithScreenReader) return SelfVoicingMode::On;
  return SelfVoicingMode::Off;
}

std::string_view SelfVoicingModeText(SelfVoicingMode mode) {
  switch (mode) {
    case SelfVoicingMode::Off:
      return "voice off";
    case SelfVoicingMode::OffWithScreenReader:
      return "voice off if screen reader running";
    case SelfVoicingMode::On:
      return "voice on";
    default:
      return {};
  }
}

}  // namespace kexa
