#pragma once

#include <string_view>

#include "speech/screen_reader_probe.h"
#include "speech/sound_player.h"

namespace kexa {

// For a run with no sound and no screen reader, such as kexa-cli's.
class SilentSoundPlayer final : public SoundPlayer {
 public:
  void Play(std::string_view, bool) override {}
};

class NoScreenReaderProbe final : public ScreenReaderProbe {
 public:
  bool ScreenReaderRunning() override { return false; }
};

}  // namespace kexa
