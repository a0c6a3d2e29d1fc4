#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace kexa {

// The sample format of a stream: signed 16-bit, interleaved channels.
struct AudioFormat {
  int sampleRate = 22050;
  int channels = 1;

  bool operator==(const AudioFormat&) const = default;
};

// Where samples go to be heard: a sound server's stream, or a test's capture.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Connects when needed; true when written samples will be heard.
  virtual bool Ready() = 0;
  // Blocks while the output's buffer is full; drops the samples when nothing can be heard.
  virtual void Write(std::span<const std::int16_t> samples) = 0;
  // Drops what is buffered and not yet heard.
  virtual void Flush() = 0;
  // Waits until everything written has been heard.
  virtual void Drain() = 0;
  // How much of what was written has not been heard yet; none when the output cannot
  // tell (nothing is connected).
  virtual std::optional<std::chrono::microseconds> Unplayed() = 0;
};

}  // namespace kexa
