#include "sona/sona_engine.h"

#include <utility>

namespace kexa {

SonaEngine::SonaEngine(std::unique_ptr<EspeakSynthesizer> synthesizer,
                       std::unique_ptr<AudioOutput> output, const VoiceSettings& settings)
    : synthesizer_(std::move(synthesizer)),
      output_(std::move(output)),
      voices_(synthesizer_->Voices()),
      version_(synthesizer_->Version()),
      settings_(settings.Clamped()) {
  pending_.settings = settings_;
  worker_ = std::thread([this] { Run(); });
}

SonaEngine::~SonaEngine() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    ++generation_;
  }
  changed_.notify_all();
  worker_.join();
}

AudioFormat SonaEngine::OutputFormat(const EspeakSynthesizer& synthesizer) {
  return {synthesizer.SampleRate(), 1};
}

void SonaEngine::Speak(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_.text = std::move(text);
    pending_.flush = true;
    pending_.generation = ++generation_;
  }
  changed_.notify_all();
}

void SonaEngine::Silence() {
  {
    std::lock_guard lock(mutex_);
    pending_.text.reset();
    pending_.flush = true;
    pending_.generation = ++generation_;
  }
  changed_.notify_all();
}

void SonaEngine::Prepare() {
  {
    std::lock_guard lock(mutex_);
    pending_.prepare = true;
  }
  changed_.notify_all();
}

void SonaEngine::SetVoiceSettings(const VoiceSettings& settings) {
  {
    std::lock_guard lock(mutex_);
    settings_ = settings.Clamped();
    pending_.settings = settings_;
  }
  changed_.notify_all();
}

VoiceSettings SonaEngine::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void SonaEngine::Run() {
  while (true) {
    const std::optional<Work> next = TakeWork();
    if (!next) {
      return;
    }
    const Work& work = *next;
    if (work.settings) {
      synthesizer_->Apply(*work.settings);
    }
    if (work.prepare) {
      output_->Ready();
    }
    if (work.flush) {
      output_->Flush();
    }
    if (work.text) {
      Render(*work.text, work.generation);
    }
  }
}

bool SonaEngine::HasWork() const {
  return pending_.text || pending_.settings || pending_.flush || pending_.prepare;
}

// Waits for work; none when the engine is stopping.
std::optional<SonaEngine::Work> SonaEngine::TakeWork() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || HasWork(); });
  if (stopping_) {
    return std::nullopt;
  }
  return std::exchange(pending_, Work{});
}

void SonaEngine::Render(const std::string& text, std::uint64_t generation) {
  synthesizer_->Synthesize(text, [&](std::span<const std::int16_t> samples) {
    if (generation_ != generation) {
      return false;
    }
    output_->Write(samples);
    return generation_ == generation;
  });
}

}  // namespace kexa
