#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/audio/audio_output.h"

struct pa_simple;

namespace kexa {

// A playback stream of its own on the PulseAudio server (PipeWire serves the same
// interface), with a short buffer so that a flush cuts the sound off at once. Without a
// server the samples are dropped; connecting is tried again after `retryAfter`.
// Used from one thread at a time.
class PulseAudioStream final : public AudioOutput {
 public:
  struct Options {
    std::string clientName = "Kexa";
    std::string streamName;
    AudioFormat format;
    std::chrono::milliseconds bufferLength{40};
    std::chrono::milliseconds retryAfter{5000};
  };

  explicit PulseAudioStream(Options options);
  ~PulseAudioStream() override;
  PulseAudioStream(const PulseAudioStream&) = delete;
  PulseAudioStream& operator=(const PulseAudioStream&) = delete;

  bool Ready() override;
  void Write(std::span<const std::int16_t> samples) override;
  void Flush() override;
  void Drain() override;
  // The stream's latency: written, not yet played by the sound card.
  std::optional<std::chrono::microseconds> Unplayed() override;

 private:
  void Disconnect();

  Options options_;
  pa_simple* stream_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> lastFailure_;
};

}  // namespace kexa
