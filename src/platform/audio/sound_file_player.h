#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"

namespace kexa {

// Plays sound files (WAV and the other formats libsndfile reads) on a stream of its own.
// A new sound cuts off the one playing; with `wait` the call returns when the sound has
// been heard.
class SoundFilePlayer {
 public:
  using OutputFactory = std::function<std::unique_ptr<AudioOutput>(const AudioFormat&)>;

  // A PulseAudio stream named "sounds" for each format played.
  static OutputFactory PulseAudioOutputs();

  explicit SoundFilePlayer(OutputFactory outputs = PulseAudioOutputs());
  ~SoundFilePlayer();
  SoundFilePlayer(const SoundFilePlayer&) = delete;
  SoundFilePlayer& operator=(const SoundFilePlayer&) = delete;

  // False when the file cannot be read; nothing is played then.
  bool Play(const std::string& path, bool wait);

 private:
  struct Sound {
    AudioFormat format;
    std::vector<std::int16_t> samples;
  };

  static std::optional<Sound> ReadSound(const std::string& path);
  void Run();
  void Render(const Sound& sound, bool drain, std::uint64_t generation);
  bool Superseded(std::uint64_t generation);

  OutputFactory outputs_;
  std::unique_ptr<AudioOutput> output_;
  AudioFormat outputFormat_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Sound> pending_;
  bool pendingDrain_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kexa
