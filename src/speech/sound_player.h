#pragma once

#include <string_view>

namespace kexa {

// Plays the program's sound files, named as in its sound folder ("ching.wav"). With
// `wait` the call returns when the sound has ended; otherwise at once, and the next sound
// cuts this one off. A missing file plays nothing and reports nothing.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(std::string_view name, bool wait) = 0;
};

}  // namespace kexa
