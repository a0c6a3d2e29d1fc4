#pragma once

#include <atomic>
#include <chrono>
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
#include "sona/espeak_synthesizer.h"
#include "sona/hearing.h"
#include "sona/voice_settings.h"

namespace kexa {

// The engine's core: texts are synthesized on a worker thread and their samples written
// to the audio output as they come. Speak returns at once; a new text cuts off the one
// being spoken and drops any that was waiting. A text sounds once its first samples have
// played, and is heard once its samples' duration has passed since it began and, when the
// output can tell, once it has really played.
class SonaEngine {
 public:
  SonaEngine(std::unique_ptr<EspeakSynthesizer> synthesizer, std::unique_ptr<AudioOutput> output,
             const VoiceSettings& settings, HearingLog hearing = {});
  ~SonaEngine();
  SonaEngine(const SonaEngine&) = delete;
  SonaEngine& operator=(const SonaEngine&) = delete;

  // The format the output must take for a synthesizer of this sample rate.
  static AudioFormat OutputFormat(int sampleRate);

  void Speak(std::string text);
  // Stops speaking and drops what was waiting.
  void Silence();
  // Connects the audio output now, so the first text is not held up by it.
  void Prepare();
  // Takes effect from the next text on.
  void SetVoiceSettings(const VoiceSettings& settings);

  VoiceSettings Settings() const;
  // Listed on the worker once it starts; waits for that the first time.
  const std::vector<VoiceInfo>& Voices() const;
  const std::string& SynthesizerVersion() const { return version_; }

 private:
  struct Work {
    std::optional<std::string> text;
    std::vector<std::string> dropped;  // texts replaced before they began
    std::optional<VoiceSettings> settings;
    bool flush = false;
    bool prepare = false;
    std::uint64_t generation = 0;
  };

  void Run();
  bool HasWork() const;
  std::optional<Work> TakeWork();
  void DropPendingText();
  // A text being written to the output.
  struct Playing {
    const std::string& text;
    int rate;
    std::size_t written = 0;  // samples
    bool sounding = false;    // told that it sounds

    std::chrono::microseconds Length() const;
  };

  bool Render(const std::string& text, std::uint64_t generation);
  void TellSounding(Playing& playing);
  bool WaitUntilPlayed(std::chrono::steady_clock::time_point end, std::uint64_t generation,
                       Playing& playing);
  bool WaitUntil(std::chrono::steady_clock::time_point due, std::uint64_t generation,
                 Playing& playing);
  void Tell(Hearing hearing, const std::string& text) const;

  std::unique_ptr<EspeakSynthesizer> synthesizer_;
  std::unique_ptr<AudioOutput> output_;
  const HearingLog hearing_;
  const std::string version_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Work pending_;
  VoiceSettings settings_;
  std::vector<VoiceInfo> voices_;
  bool voicesListed_ = false;
  bool stopping_ = false;
  std::atomic<std::uint64_t> generation_ = 0;
  std::thread worker_;
};

}  // namespace kexa
