#include "platform/audio/sound_file_player.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

#include "platform/audio/pulse_audio_stream.h"

namespace kexa {

namespace {

// Samples handed to the stream at a time: a new sound waits at most this long.
constexpr int kChunkMilliseconds = 10;

}  // namespace

SoundFilePlayer::OutputFactory SoundFilePlayer::PulseAudioOutputs() {
  return [](const AudioFormat& format) {
    PulseAudioStream::Options options;
    options.streamName = "sounds";
    options.format = format;
    return std::make_unique<PulseAudioStream>(std::move(options));
  };
}

SoundFilePlayer::SoundFilePlayer(OutputFactory outputs)
    : outputs_(std::move(outputs)), worker_([this] { Run(); }) {}

SoundFilePlayer::~SoundFilePlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    ++generation_;
  }
  changed_.notify_all();
  worker_.join();
}

bool SoundFilePlayer::Play(const std::string& path, bool wait) {
  std::optional<Sound> sound = ReadSound(path);
  if (!sound) {
    return false;
  }
  std::unique_lock lock(mutex_);
  pending_ = std::move(sound);
  pendingDrain_ = wait;
  const std::uint64_t generation = ++generation_;
  changed_.notify_all();
  if (wait) {
    changed_.wait(lock, [&] { return finished_ >= generation || stopping_; });
  }
  return true;
}

std::optional<SoundFilePlayer::Sound> SoundFilePlayer::ReadSound(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    return std::nullopt;
  }
  Sound sound;
  sound.format = {info.samplerate, info.channels};
  sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_short(file, sound.samples.data(), info.frames);
  sf_close(file);
  if (read <= 0 || info.channels <= 0) {
    return std::nullopt;
  }
  sound.samples.resize(static_cast<std::size_t>(read * info.channels));
  return sound;
}

void SoundFilePlayer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || pending_.has_value(); });
    if (stopping_) {
      return;
    }
    const Sound sound = std::move(*pending_);
    pending_.reset();
    const bool drain = pendingDrain_;
    const std::uint64_t generation = generation_;
    lock.unlock();
    Render(sound, drain, generation);
    lock.lock();
    finished_ = std::max(finished_, generation);
    changed_.notify_all();
  }
}

void SoundFilePlayer::Render(const Sound& sound, bool drain, std::uint64_t generation) {
  if (!output_ || !(outputFormat_ == sound.format)) {
    output_ = outputs_(sound.format);
    outputFormat_ = sound.format;
  }
  output_->Flush();
  if (!output_->Ready()) {
    return;
  }
  const int frames = std::max(1, sound.format.sampleRate * kChunkMilliseconds / 1000);
  const auto chunk = static_cast<std::size_t>(frames * sound.format.channels);
  const std::span<const std::int16_t> samples(sound.samples);
  for (std::size_t at = 0; at < samples.size(); at += chunk) {
    if (Superseded(generation)) {
      return;
    }
    output_->Write(samples.subspan(at, std::min(chunk, samples.size() - at)));
  }
  if (drain && !Superseded(generation)) {
    output_->Drain();
  }
}

bool SoundFilePlayer::Superseded(std::uint64_t generation) {
  std::lock_guard lock(mutex_);
  return generation_ != generation;
}

}  // namespace kexa
