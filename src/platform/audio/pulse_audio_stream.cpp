#include "platform/audio/pulse_audio_stream.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <utility>

namespace kexa {

namespace {

pa_sample_spec PulseSampleFormat(const AudioFormat& format) {
  pa_sample_spec sample{};
  sample.format = PA_SAMPLE_S16LE;
  sample.rate = static_cast<std::uint32_t>(format.sampleRate);
  sample.channels = static_cast<std::uint8_t>(format.channels);
  return sample;
}

pa_buffer_attr BufferAttributes(const pa_sample_spec& sample, std::chrono::milliseconds length) {
  const auto unset = static_cast<std::uint32_t>(-1);
  pa_buffer_attr attributes{unset, unset, unset, unset, unset};
  attributes.tlength = static_cast<std::uint32_t>(
      pa_usec_to_bytes(static_cast<pa_usec_t>(length.count()) * 1000, &sample));
  return attributes;
}

}  // namespace

PulseAudioStream::PulseAudioStream(Options options) : options_(std::move(options)) {}

PulseAudioStream::~PulseAudioStream() { Disconnect(); }

bool PulseAudioStream::Ready() {
  if (stream_ != nullptr) {
    return true;
  }
  const auto now = std::chrono::steady_clock::now();
  if (lastFailure_ && now - *lastFailure_ < options_.retryAfter) {
    return false;
  }
  const pa_sample_spec sample = PulseSampleFormat(options_.format);
  const pa_buffer_attr attributes = BufferAttributes(sample, options_.bufferLength);
  int error = 0;
  stream_ = pa_simple_new(nullptr, options_.clientName.c_str(), PA_STREAM_PLAYBACK, nullptr,
                          options_.streamName.c_str(), &sample, nullptr, &attributes, &error);
  if (stream_ == nullptr) {
    lastFailure_ = now;
    return false;
  }
  lastFailure_.reset();
  return true;
}

void PulseAudioStream::Write(std::span<const std::int16_t> samples) {
  if (samples.empty() || !Ready()) {
    return;
  }
  int error = 0;
  if (pa_simple_write(stream_, samples.data(), samples.size_bytes(), &error) < 0) {
    Disconnect();
    lastFailure_ = std::chrono::steady_clock::now();
  }
}

void PulseAudioStream::Flush() {
  int error = 0;
  if (stream_ != nullptr && pa_simple_flush(stream_, &error) < 0) {
    Disconnect();
  }
}

void PulseAudioStream::Drain() {
  int error = 0;
  if (stream_ != nullptr && pa_simple_drain(stream_, &error) < 0) {
    Disconnect();
  }
}

std::optional<std::chrono::microseconds> PulseAudioStream::Unplayed() {
  if (stream_ == nullptr) {
    return std::nullopt;
  }
  int error = 0;
  const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
  if (latency == static_cast<pa_usec_t>(-1)) {
    return std::nullopt;
  }
  return std::chrono::microseconds(latency);
}

void PulseAudioStream::Disconnect() {
  if (stream_ != nullptr) {
    pa_simple_free(stream_);
    stream_ = nullptr;
  }
}

}  // namespace kexa
