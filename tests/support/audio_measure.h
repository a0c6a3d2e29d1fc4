#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace kexa {

inline double RootMeanSquare(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (const std::int16_t sample : samples) {
    sum += static_cast<double>(sample) * sample;
  }
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The share of 10 ms frames whose level is above a quiet room's.
inline double SoundingShare(std::span<const std::int16_t> samples, int sampleRate) {
  const auto frame = static_cast<std::size_t>(sampleRate / 100);
  std::size_t frames = 0;
  std::size_t sounding = 0;
  for (std::size_t at = 0; at + frame <= samples.size(); at += frame, ++frames) {
    if (RootMeanSquare(samples.subspan(at, frame)) > 300) {
      ++sounding;
    }
  }
  return frames == 0 ? 0 : static_cast<double>(sounding) / static_cast<double>(frames);
}

}  // namespace kexa
