#include "sona/sona_engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace kexa {

namespace {

constexpr int kPieceMilliseconds = 5;
// How far the samples written may run ahead of the time they are heard.
constexpr int kAheadMilliseconds = 30;

}  // namespace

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

// The samples go out in pieces of a few milliseconds and at most a stream buffer ahead of
// real time, so that the worker seldom waits inside the output, where a new text cannot
// reach it; waiting here ends as soon as a new text comes.
void SonaEngine::Render(const std::string& text, std::uint64_t generation) {
  const int rate = synthesizer_->SampleRate();
  const auto piece = static_cast<std::size_t>(rate * kPieceMilliseconds / 1000);
  const auto start = std::chrono::steady_clock::now();
  std::size_t written = 0;
  synthesizer_->Synthesize(text, [&](std::span<const std::int16_t> samples) {
    for (std::size_t at = 0; at < samples.size(); at += piece) {
      const auto due = start + std::chrono::microseconds(written * 1'000'000 / rate) -
                       std::chrono::milliseconds(kAheadMilliseconds);
      if (!WaitUntil(due, generation)) {
        return false;
      }
      const auto part = samples.subspan(at, std::min(piece, samples.size() - at));
      output_->Write(part);
      written += part.size();
    }
    return generation_ == generation;
  });
}

// False when a new text came first.
bool SonaEngine::WaitUntil(std::chrono::steady_clock::time_point due, std::uint64_t generation) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, due, [&] { return generation_ != generation; });
  return generation_ == generation;
}

}  // namespace kexa
