#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sona/voice_settings.h"

namespace kexa {

struct VoiceInfo {
  std::string name;      // "English (America)"
  std::string language;  // "en-us"
};

// espeak-ng in its synchronous mode: text in, 16-bit mono samples out, no audio device.
// espeak-ng is one per process, started with the first synthesizer: keep one synthesizer
// at a time and call it from one thread at a time.
class EspeakSynthesizer {
 public:
  // Receives the samples as they are made; false stops the synthesis.
  using SampleSink = std::function<bool(std::span<const std::int16_t>)>;

  // Starts espeak-ng, once per process and from any thread: its sample rate, 0 or less when
  // espeak-ng or its data cannot be found. Create starts it too.
  static int Start();
  // Null when espeak-ng or its data cannot be found.
  static std::unique_ptr<EspeakSynthesizer> Create();
  EspeakSynthesizer(const EspeakSynthesizer&) = delete;
  EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

  int SampleRate() const { return sampleRate_; }
  const std::string& Version() const { return version_; }
  // Read from espeak-ng's voice files on each call, on the thread that synthesizes.
  std::vector<VoiceInfo> Voices() const;

  // False when the voice is unknown; the numbers are set all the same.
  bool Apply(const VoiceSettings& settings);
  // True when the whole text was synthesized, false when stopped or failed.
  bool Synthesize(const std::string& text, const SampleSink& sink);

 private:
  explicit EspeakSynthesizer(int sampleRate);

  int sampleRate_;
  std::string version_;
};

}  // namespace kexa
