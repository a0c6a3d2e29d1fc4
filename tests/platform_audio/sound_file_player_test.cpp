#include "platform/audio/sound_file_player.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/pulse_audio_stream.h"
#include "support/audio_measure.h"
#include "support/capture_output.h"

namespace kexa {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSounds = KEXA_SOUND_DIR;

constexpr const char* kSoundNames[] = {
    "Cleared.wav", "unclear.wav", "BankDone.wav", "match.wav", "multiple.wav",
    "NoMatch.wav", "MinBal.wav",  "MinClear.wav", "ching.wav", "recur.wav",
};

struct SoundFile {
  SF_INFO info{};
  std::vector<std::int16_t> samples;
};

SoundFile ReadSoundFile(const std::filesystem::path& path) {
  SoundFile sound;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &sound.info);
  if (file == nullptr) {
    return sound;
  }
  sound.samples.resize(static_cast<std::size_t>(sound.info.frames * sound.info.channels));
  sf_readf_short(file, sound.samples.data(), sound.info.frames);
  sf_close(file);
  return sound;
}

// A player whose outputs are captures; `formats` collects the format of each output made.
class SoundFilePlayerTest : public ::testing::Test {
 protected:
  SoundFilePlayer::OutputFactory Captures(std::chrono::nanoseconds delayPerSample = 0ns) {
    return [this, delayPerSample](const AudioFormat& format) {
      formats_.push_back(format);
      return std::make_unique<CaptureOutput>(log_, delayPerSample);
    };
  }

  std::shared_ptr<CaptureLog> log_ = std::make_shared<CaptureLog>();
  std::vector<AudioFormat> formats_;
};

class EventSoundTest : public SoundFilePlayerTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(EventSoundTest, IsAShortAudible16BitWavPlayedWholeInWaitMode) {
  const SoundFile file = ReadSoundFile(kSounds / GetParam());
  ASSERT_FALSE(file.samples.empty()) << "unreadable";
  EXPECT_EQ(file.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  const double seconds = static_cast<double>(file.info.frames) / file.info.samplerate;
  EXPECT_GT(seconds, 0.05);
  EXPECT_LT(seconds, 1.0);
  EXPECT_GT(RootMeanSquare(file.samples), 500);

  SoundFilePlayer player(Captures());
  ASSERT_TRUE(player.Play(kSounds / GetParam(), true));
  std::lock_guard lock(log_->mutex);
  EXPECT_EQ(log_->samples, file.samples);
  EXPECT_EQ(log_->drains, 1) << "returned before the sound was heard";
}

INSTANTIATE_TEST_SUITE_P(KxSound, EventSoundTest, ::testing::ValuesIn(kSoundNames));

TEST(EventSounds, AreAllDifferent) {
  for (std::size_t i = 0; i < std::size(kSoundNames); ++i) {
    for (std::size_t j = i + 1; j < std::size(kSoundNames); ++j) {
      EXPECT_NE(ReadSoundFile(kSounds / kSoundNames[i]).samples,
                ReadSoundFile(kSounds / kSoundNames[j]).samples)
          << kSoundNames[i] << " and " << kSoundNames[j];
    }
  }
}

TEST_F(SoundFilePlayerTest, MissingOrUnreadableFilePlaysNothing) {
  SoundFilePlayer player(Captures());
  EXPECT_FALSE(player.Play(kSounds / "nothing.wav", true));
  EXPECT_FALSE(player.Play(__FILE__, false));
  EXPECT_TRUE(formats_.empty());
  EXPECT_EQ(log_->Count(), 0u);
}

TEST_F(SoundFilePlayerTest, NewSoundCutsOffTheOnePlaying) {
  SoundFilePlayer player(Captures(20us));  // about real time
  ASSERT_TRUE(player.Play(kSounds / "BankDone.wav", false));
  ASSERT_TRUE(log_->WaitForSamples(1000));
  ASSERT_TRUE(player.Play(kSounds / "match.wav", true));

  const SoundFile bankDone = ReadSoundFile(kSounds / "BankDone.wav");
  EXPECT_EQ(log_->SinceLastFlush(), ReadSoundFile(kSounds / "match.wav").samples);
  std::lock_guard lock(log_->mutex);
  EXPECT_LT(log_->samplesBeforeLastFlush, bankDone.samples.size() / 2);
}

TEST_F(SoundFilePlayerTest, OpensAStreamOfTheFilesFormat) {
  const std::filesystem::path stereo =
      std::filesystem::temp_directory_path() / ("kexa_stereo_" + std::to_string(getpid()) + ".wav");
  SF_INFO info{.frames = 0,
               .samplerate = 44100,
               .channels = 2,
               .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16,
               .sections = 0,
               .seekable = 0};
  std::vector<std::int16_t> samples(2 * 4410 + 2);  // an odd chunk at the end
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(i % 2 == 0 ? 1000 : -1000);
  }
  SNDFILE* file = sf_open(stereo.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
  sf_close(file);

  SoundFilePlayer player(Captures());
  ASSERT_TRUE(player.Play(kSounds / "match.wav", true));
  ASSERT_TRUE(player.Play(stereo, true));
  std::filesystem::remove(stereo);
  EXPECT_EQ(formats_, (std::vector<AudioFormat>{{22050, 1}, {44100, 2}}));
  EXPECT_EQ(log_->SinceLastFlush(), samples);
}

TEST(PulseAudioStream, WithoutSoundServerDropsTheAudio) {
  setenv("PULSE_SERVER", "unix:/nonexistent/kexa/pulse", 1);
  PulseAudioStream::Options options;
  options.streamName = "test";
  PulseAudioStream stream(options);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(stream.Ready());
  const std::vector<std::int16_t> second(22050, 1000);
  stream.Write(second);
  stream.Flush();
  stream.Drain();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

  SoundFilePlayer player;
  EXPECT_TRUE(player.Play(kSounds / "BankDone.wav", true));
  EXPECT_TRUE(player.Play(kSounds / "ching.wav", false));
}

}  // namespace
}  // namespace kexa
