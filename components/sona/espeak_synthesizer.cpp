#include "sona/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace kexa {

namespace {

// Samples per callback, in milliseconds (espeak-ng makes about 50 ms at least).
constexpr int kBufferMilliseconds = 10;
// espeakINITIALIZE_DONT_EXIT: report missing data instead of ending the process.
constexpr int kDontExit = 0x8000;

struct SynthesisContext {
  const EspeakSynthesizer::SampleSink* sink;
  bool stopped = false;
};

int OnSamples(short* samples, int count, espeak_EVENT* events) {
  auto* context = static_cast<SynthesisContext*>(events->user_data);
  if (samples == nullptr || count == 0 || context == nullptr) {
    return 0;
  }
  const std::span<const std::int16_t> chunk(samples, static_cast<std::size_t>(count));
  if (!(*context->sink)(chunk)) {
    context->stopped = true;
    return 1;
  }
  return 0;
}

}  // namespace

std::vector<VoiceInfo> EspeakSynthesizer::Voices() const {
  std::vector<VoiceInfo> voices;
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); *voice != nullptr; ++voice) {
    // languages: a priority byte, then the language name.
    const char* language = (*voice)->languages != nullptr ? (*voice)->languages + 1 : "";
    voices.push_back({(*voice)->name, language});
  }
  return voices;
}

// espeak-ng cannot start again after espeak_Terminate (it hangs): start it once and let it
// end with the process.
int EspeakSynthesizer::Start() {
  static const int sampleRate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMilliseconds, nullptr, kDontExit);
  return sampleRate;
}

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::Create() {
  const int sampleRate = Start();
  if (sampleRate <= 0) {
    return nullptr;
  }
  return std::unique_ptr<EspeakSynthesizer>(new EspeakSynthesizer(sampleRate));
}

EspeakSynthesizer::EspeakSynthesizer(int sampleRate)
    : sampleRate_(sampleRate), version_(espeak_Info(nullptr)) {
  espeak_SetSynthCallback(OnSamples);
}

bool EspeakSynthesizer::Apply(const VoiceSettings& settings) {
  const VoiceSettings clamped = settings.Clamped();
  const bool known = espeak_SetVoiceByName(clamped.voice.c_str()) == EE_OK;
  espeak_SetParameter(espeakRATE, clamped.rate, 0);
  espeak_SetParameter(espeakPITCH, clamped.pitch, 0);
  espeak_SetParameter(espeakVOLUME, clamped.volume, 0);
  return known;
}

bool EspeakSynthesizer::Synthesize(const std::string& text, const SampleSink& sink) {
  SynthesisContext context{&sink};
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &context);
  return result == EE_OK && !context.stopped;
}

}  // namespace kexa
