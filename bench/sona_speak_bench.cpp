// From Speak of a short text to its first sample written to the audio stream: while idle,
// while cutting off a text being played in real time, and on a real PulseAudio stream
// when a sound server is there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/pulse_audio_stream.h"
#include "sona/sona_engine.h"

namespace kexa {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kBalance[] = "cleared balance is 12.50";
constexpr char kLongText[] =
    "The register holds every check, deposit and card payment of the account, with the "
    "running balance after each one.";

// Notes when the first sample after a flush is written; passes the samples on to a real
// stream, or takes as long as playing them would once a buffer is full.
class TimedOutput final : public AudioOutput {
 public:
  TimedOutput(std::unique_ptr<AudioOutput> stream, int sampleRate)
      : stream_(std::move(stream)), sampleRate_(sampleRate) {}

  bool Ready() override { return stream_ == nullptr || stream_->Ready(); }

  void Write(std::span<const std::int16_t> samples) override {
    {
      std::lock_guard lock(mutex_);
      if (armed_ && flushed_) {
        armed_ = false;
        firstSample_ = Clock::now();
        written_.notify_all();
      }
    }
    if (stream_ != nullptr) {
      stream_->Write(samples);
    } else if (realTime_) {
      std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 * samples.size() /
                                                            static_cast<std::size_t>(sampleRate_)));
    }
  }

  void Flush() override {
    if (stream_ != nullptr) {
      stream_->Flush();
    }
    std::lock_guard lock(mutex_);
    flushed_ = true;
  }

  void Drain() override {
    if (stream_ != nullptr) {
      stream_->Drain();
    }
  }

  std::optional<std::chrono::microseconds> Unplayed() override {
    return stream_ != nullptr ? stream_->Unplayed() : std::nullopt;
  }

  void SetRealTime(bool realTime) { realTime_ = realTime; }

  void Arm() {
    std::lock_guard lock(mutex_);
    armed_ = true;
    flushed_ = false;
  }

  // The time of the first sample after Arm and a flush.
  Clock::time_point WaitForFirstSample() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [&] { return !armed_; });
    return firstSample_;
  }

 private:
  std::unique_ptr<AudioOutput> stream_;
  int sampleRate_;
  std::atomic<bool> realTime_ = false;
  std::mutex mutex_;
  std::condition_variable written_;
  bool armed_ = false;
  bool flushed_ = false;
  Clock::time_point firstSample_;
};

enum class Situation { kIdle, kInterrupting, kPulseAudio };

void SpeakToFirstSample(benchmark::State& state, Situation situation) {
  auto synthesizer = EspeakSynthesizer::Create();
  const AudioFormat format = SonaEngine::OutputFormat(synthesizer->SampleRate());
  std::unique_ptr<AudioOutput> stream;
  if (situation == Situation::kPulseAudio) {
    PulseAudioStream::Options options;
    options.streamName = "benchmark";
    options.format = format;
    stream = std::make_unique<PulseAudioStream>(options);
    if (!stream->Ready()) {
      state.SkipWithError("no sound server");
      return;
    }
  }
  auto output = std::make_unique<TimedOutput>(std::move(stream), format.sampleRate);
  TimedOutput& timed = *output;
  timed.SetRealTime(situation == Situation::kInterrupting);
  SonaEngine engine(std::move(synthesizer), std::move(output), {});
  if (situation == Situation::kPulseAudio) {
    // A null sink with no stream sleeps for up to two seconds before it first plays.
    engine.Speak(kLongText);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  }
  int round = 0;
  for (auto _ : state) {
    if (situation != Situation::kIdle) {
      timed.Arm();
      engine.Speak(kLongText);
      timed.WaitForFirstSample();
      // Cut in at every point of the piece being written.
      std::this_thread::sleep_for(std::chrono::microseconds(15'000 + 700 * (round++ % 8)));
    }
    timed.Arm();
    const Clock::time_point spoken = Clock::now();
    engine.Speak(kBalance);
    const Clock::time_point heard = timed.WaitForFirstSample();
    state.SetIterationTime(std::chrono::duration<double>(heard - spoken).count());
    if (situation == Situation::kIdle) {
      engine.Silence();
    }
  }
}

BENCHMARK_CAPTURE(SpeakToFirstSample, idle, Situation::kIdle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpeakToFirstSample, cutting_off_a_text, Situation::kInterrupting)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Iterations(30);
BENCHMARK_CAPTURE(SpeakToFirstSample, pulseaudio_stream, Situation::kPulseAudio)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
}  // namespace kexa

BENCHMARK_MAIN();
