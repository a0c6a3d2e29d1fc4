#include "sona/sona_engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace kexa {

namespace {

constexpr int kPieceMilliseconds = 5;
// How far the samples written may run ahead of the time they are heard.
constexpr int kAheadMilliseconds = 30;
// How often an output that can tell is asked what it has played.
constexpr auto kPlayedPoll = std::chrono::milliseconds(5);

}  // namespace

SonaEngine::SonaEngine(std::unique_ptr<EspeakSynthesizer> synthesizer,
                       std::unique_ptr<AudioOutput> output, const VoiceSettings& settings,
                       HearingLog hearing)
    : synthesizer_(std::move(synthesizer)),
      output_(std::move(output)),
      hearing_(std::move(hearing)),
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
  DropPendingText();
  for (const std::string& text : pending_.dropped) {
    Tell(Hearing::Cut, text);
  }
}

AudioFormat SonaEngine::OutputFormat(int sampleRate) { return {sampleRate, 1}; }

void SonaEngine::Speak(std::string text) {
  {
    std::lock_guard lock(mutex_);
    DropPendingText();
    pending_.text = std::move(text);
    pending_.flush = true;
    pending_.generation = ++generation_;
  }
  changed_.notify_all();
}

void SonaEngine::Silence() {
  {
    std::lock_guard lock(mutex_);
    DropPendingText();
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

// Under the lock.
void SonaEngine::DropPendingText() {
  if (pending_.text) {
    pending_.dropped.push_back(std::move(*pending_.text));
    pending_.text.reset();
  }
}

VoiceSettings SonaEngine::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

const std::vector<VoiceInfo>& SonaEngine::Voices() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return voicesListed_; });
  return voices_;
}

// Reading the voice files takes a while, so it is done here rather than at the start.
void SonaEngine::Run() {
  std::vector<VoiceInfo> voices = synthesizer_->Voices();
  {
    std::lock_guard lock(mutex_);
    voices_ = std::move(voices);
    voicesListed_ = true;
  }
  changed_.notify_all();
  while (true) {
    const std::optional<Work> next = TakeWork();
    if (!next) {
      return;
    }
    const Work& work = *next;
    for (const std::string& text : work.dropped) {
      Tell(Hearing::Cut, text);
    }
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
      Tell(Render(*work.text, work.generation) ? Hearing::Heard : Hearing::Cut, *work.text);
    }
  }
}

bool SonaEngine::HasWork() const {
  return pending_.text || !pending_.dropped.empty() || pending_.settings || pending_.flush ||
         pending_.prepare;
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
// reach it; waiting here ends as soon as a new text comes. True when the text was heard to
// its end.
bool SonaEngine::Render(const std::string& text, std::uint64_t generation) {
  const int rate = synthesizer_->SampleRate();
  const auto piece = static_cast<std::size_t>(rate * kPieceMilliseconds / 1000);
  const auto start = std::chrono::steady_clock::now();
  Playing playing{text, rate};
  const bool whole = synthesizer_->Synthesize(text, [&](std::span<const std::int16_t> samples) {
    for (std::size_t at = 0; at < samples.size(); at += piece) {
      const auto due = start + playing.Length() - std::chrono::milliseconds(kAheadMilliseconds);
      if (!WaitUntil(due, generation, playing)) {
        return false;
      }
      const auto part = samples.subspan(at, std::min(piece, samples.size() - at));
      output_->Write(part);
      playing.written += part.size();
      TellSounding(playing);
    }
    return generation_ == generation;
  });
  return whole && WaitUntilPlayed(start + playing.Length(), generation, playing);
}

std::chrono::microseconds SonaEngine::Playing::Length() const {
  return std::chrono::microseconds(static_cast<std::int64_t>(written) * 1'000'000 / rate);
}

// Once some of what was written has played; at once when the output cannot tell.
void SonaEngine::TellSounding(Playing& playing) {
  if (playing.sounding || playing.written == 0) {
    return;
  }
  const std::optional<std::chrono::microseconds> unplayed = output_->Unplayed();
  if (!unplayed || *unplayed < playing.Length()) {
    playing.sounding = true;
    Tell(Hearing::Sounding, playing.text);
  }
}

// Until the samples' duration has passed and the output, when it can tell, has played
// them all; false when a new text came first. What is still unplayed when the output has
// played everything is its device's latency alone, so the earliest end it told holds.
bool SonaEngine::WaitUntilPlayed(std::chrono::steady_clock::time_point end,
                                 std::uint64_t generation, Playing& playing) {
  auto played = std::chrono::steady_clock::time_point::max();
  while (true) {
    const auto now = std::chrono::steady_clock::now();
    const std::optional<std::chrono::microseconds> unplayed = output_->Unplayed();
    played = unplayed ? std::min(played, now + *unplayed) : end;
    const auto due = std::max(end, played);
    if (now >= due) {
      TellSounding(playing);
      return true;
    }
    if (!WaitUntil(std::min(due, now + kPlayedPoll), generation, playing)) {
      return false;
    }
  }
}

// False when a new text came first. While the text has not begun to sound, the output is
// asked every few milliseconds whether it has.
bool SonaEngine::WaitUntil(std::chrono::steady_clock::time_point due, std::uint64_t generation,
                           Playing& playing) {
  while (true) {
    TellSounding(playing);
    const auto until = playing.sounding || playing.written == 0
                           ? due
                           : std::min(due, std::chrono::steady_clock::now() + kPlayedPoll);
    std::unique_lock lock(mutex_);
    if (changed_.wait_until(lock, until, [&] { return generation_ != generation; })) {
      return false;
    }
    if (until == due) {
      return true;
    }
  }
}

void SonaEngine::Tell(Hearing hearing, const std::string& text) const {
  if (hearing_ && !text.empty()) {
    hearing_(hearing, text);
  }
}

}  // namespace kexa
