// Measures a recording of the sound server's output: raw signed 16-bit mono samples at
// 22050 Hz, as parec writes them. Positions are sample numbers; times are milliseconds.
//   audio_check quiet FILE MS         exit 0 when the last MS of the file are quiet
//   audio_check span FILE FROM        "ONSET LENGTH": the first sound after FROM and how
//                                     long it lasts until a pause of 300 ms
//   audio_check match FILE FROM WAV   "SCORE LAG": how closely the sound file's samples
//                                     appear in the 3 s after FROM (1 = exactly)
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/audio_measure.h"

namespace {

using Samples = std::vector<std::int16_t>;

constexpr long kRate = 22050;
constexpr long kFrame = kRate / 100;  // 10 ms
constexpr long kPauseFrames = 30;

long Milliseconds(long samples) { return samples * 1000 / kRate; }

Samples ReadRecording(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Samples samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(low | high << 8);
  }
  return samples;
}

std::optional<Samples> ReadSoundFile(const char* path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  if (file == nullptr) return std::nullopt;
  std::optional<Samples> samples;
  if (info.channels == 1 && info.samplerate == kRate) {
    samples.emplace(static_cast<std::size_t>(info.frames));
    sf_readf_short(file, samples->data(), info.frames);
  }
  sf_close(file);
  return samples;
}

bool Sounding(const Samples& samples, long frame) {
  const std::span<const std::int16_t> all(samples);
  return kexa::RootMeanSquare(all.subspan(static_cast<std::size_t>(frame * kFrame), kFrame)) > 300;
}

int Quiet(const Samples& samples, long ms) {
  const long frames = static_cast<long>(samples.size()) / kFrame;
  const long wanted = ms / 10;
  if (frames < wanted) return 1;
  for (long frame = frames - wanted; frame < frames; ++frame) {
    if (Sounding(samples, frame)) return 1;
  }
  return 0;
}

int Span(const Samples& samples, long from) {
  const long frames = static_cast<long>(samples.size()) / kFrame;
  long frame = from / kFrame;
  while (frame < frames && !Sounding(samples, frame)) ++frame;
  if (frame == frames) {
    std::cout << "none 0\n";
    return 1;
  }
  const long onset = frame;
  long end = frame;
  for (; frame < frames && frame - end < kPauseFrames; ++frame) {
    if (Sounding(samples, frame)) end = frame + 1;
  }
  std::cout << Milliseconds(onset * kFrame - from) << ' ' << Milliseconds((end - onset) * kFrame)
            << '\n';
  return 0;
}

// The best normalised correlation of the sound with the recording over the window.
int Match(const Samples& samples, long from, const Samples& sound) {
  double soundEnergy = 0;
  for (const std::int16_t s : sound) soundEnergy += static_cast<double>(s) * s;
  const long fits = static_cast<long>(samples.size()) - static_cast<long>(sound.size());
  const long last = std::min(fits, from + 3 * kRate);
  double best = 0;
  long bestLag = 0;
  for (long lag = from; lag <= last; ++lag) {
    double product = 0;
    double energy = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double x = samples[static_cast<std::size_t>(lag) + i];
      product += x * sound[i];
      energy += x * x;
    }
    const double score = energy > 0 ? product / std::sqrt(energy * soundEnergy) : 0;
    if (score > best) {
      best = score;
      bestLag = lag - from;
    }
  }
  std::printf("%.2f %ld\n", best, Milliseconds(bestLag));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "quiet" && argc == 4) return Quiet(ReadRecording(argv[2]), std::atol(argv[3]));
  if (command == "span" && argc == 4) return Span(ReadRecording(argv[2]), std::atol(argv[3]));
  if (command == "match" && argc == 5) {
    const std::optional<Samples> sound = ReadSoundFile(argv[4]);
    if (!sound) {
      std::cerr << "audio_check: " << argv[4] << " is not a 22050 Hz mono sound file\n";
      return 2;
    }
    return Match(ReadRecording(argv[2]), std::atol(argv[3]), *sound);
  }
  std::cerr << "usage: audio_check quiet FILE MS | span FILE FROM | match FILE FROM WAV\n";
  return 2;
}
