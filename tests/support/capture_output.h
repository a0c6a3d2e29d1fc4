#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"

namespace kexa {

// What an output was asked to do, shared between the output (owned by the code under
// test) and the test.
struct CaptureLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::int16_t> samples;  // all samples written
  std::size_t samplesBeforeLastFlush = 0;
  int flushes = 0;
  int drains = 0;
  int readies = 0;
  std::chrono::steady_clock::time_point lastWrite;
  // Set, the output is a stream that starts playing this long after the first write
  // following a flush, at 22050 samples a second; unset, it cannot tell what was heard.
  std::optional<std::chrono::milliseconds> latency;
  std::optional<std::chrono::steady_clock::time_point> firstWriteAfterFlush;

  // The samples written since the last flush.
  std::vector<std::int16_t> SinceLastFlush() {
    std::lock_guard lock(mutex);
    return {samples.begin() + static_cast<std::ptrdiff_t>(samplesBeforeLastFlush), samples.end()};
  }

  std::size_t Count() {
    std::lock_guard lock(mutex);
    return samples.size();
  }

  // Waits until at least `count` samples were written; false after `limit`.
  bool WaitForSamples(std::size_t count,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return samples.size() >= count; });
  }

  // Waits until nothing was written for `quiet` (from now or the last write), at most
  // `limit`.
  void WaitQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + limit;
    while (std::chrono::steady_clock::now() < end) {
      {
        std::lock_guard lock(mutex);
        if (std::chrono::steady_clock::now() - std::max(lastWrite, start) >= quiet) {
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

// An output that keeps every sample; with a delay per sample it takes time the way a
// real stream does once its buffer is full.
class CaptureOutput final : public AudioOutput {
 public:
  explicit CaptureOutput(std::shared_ptr<CaptureLog> log,
                         std::chrono::nanoseconds delayPerSample = std::chrono::nanoseconds(0))
      : log_(std::move(log)), delayPerSample_(delayPerSample) {}

  bool Ready() override {
    std::lock_guard lock(log_->mutex);
    ++log_->readies;
    return true;
  }

  void Write(std::span<const std::int16_t> samples) override {
    std::this_thread::sleep_for(delayPerSample_ * static_cast<std::int64_t>(samples.size()));
    std::lock_guard lock(log_->mutex);
    if (!log_->firstWriteAfterFlush) log_->firstWriteAfterFlush = std::chrono::steady_clock::now();
    log_->samples.insert(log_->samples.end(), samples.begin(), samples.end());
    log_->lastWrite = std::chrono::steady_clock::now();
    log_->changed.notify_all();
  }

  void Flush() override {
    std::lock_guard lock(log_->mutex);
    ++log_->flushes;
    log_->samplesBeforeLastFlush = log_->samples.size();
    log_->firstWriteAfterFlush.reset();
    log_->changed.notify_all();
  }

  void Drain() override {
    std::lock_guard lock(log_->mutex);
    ++log_->drains;
  }

  std::optional<std::chrono::microseconds> Unplayed() override {
    using std::chrono::microseconds;
    std::lock_guard lock(log_->mutex);
    if (!log_->latency) return std::nullopt;
    const auto written =
        static_cast<std::int64_t>(log_->samples.size() - log_->samplesBeforeLastFlush);
    const microseconds length(written * 1'000'000 / 22050);
    if (!log_->firstWriteAfterFlush) return length;
    const auto played = std::chrono::duration_cast<microseconds>(
        std::chrono::steady_clock::now() - *log_->firstWriteAfterFlush - *log_->latency);
    return std::clamp(length - played, microseconds(0), length);
  }

 private:
  std::shared_ptr<CaptureLog> log_;
  std::chrono::nanoseconds delayPerSample_;
};

}  // namespace kexa
