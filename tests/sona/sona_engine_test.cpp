#include "sona/sona_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/audio_measure.h"
#include "support/capture_output.h"
#include "support/hearing_record.h"

namespace kexa {
namespace {

using namespace std::chrono_literals;

constexpr char kBalance[] = "cleared balance is 12.50";
constexpr char kLongText[] =
    "The register holds every check, deposit and card payment of the account, "
    "with the running balance after each one, from the first to the last.";

class SonaEngineTest : public ::testing::Test {
 protected:
  void Start(const VoiceSettings& settings = {}, std::chrono::nanoseconds delayPerSample = 0ns) {
    auto synthesizer = EspeakSynthesizer::Create();
    ASSERT_NE(synthesizer, nullptr);
    sampleRate_ = synthesizer->SampleRate();
    engine_ = std::make_unique<SonaEngine>(std::move(synthesizer),
                                           std::make_unique<CaptureOutput>(log_, delayPerSample),
                                           settings, hearing_.Log());
  }

  // A new engine on a new output that tells what it played after `latency`, or cannot.
  void StartAfresh(std::optional<std::chrono::milliseconds> latency) {
    engine_.reset();
    log_ = std::make_shared<CaptureLog>();
    log_->latency = latency;
    hearing_.entries.clear();
    hearing_.soundings.clear();
    Start();
  }

  // The samples of one text spoken alone.
  std::vector<std::int16_t> SpokenAlone(const std::string& text) {
    engine_->Speak(text);
    log_->WaitQuiet();
    return log_->SinceLastFlush();
  }

  double Seconds(std::size_t samples) const { return static_cast<double>(samples) / sampleRate_; }

  std::chrono::milliseconds Duration(std::size_t samples) const {
    return std::chrono::milliseconds(samples * 1000 / static_cast<std::size_t>(sampleRate_));
  }

  HearingRecord hearing_;
  std::shared_ptr<CaptureLog> log_ = std::make_shared<CaptureLog>();
  std::unique_ptr<SonaEngine> engine_;
  int sampleRate_ = 0;
};

TEST_F(SonaEngineTest, SpeaksTextAsAudibleSpeechOfPlausibleLength) {
  Start();
  EXPECT_EQ(sampleRate_, 22050);
  const std::vector<std::int16_t> samples = SpokenAlone(kBalance);
  // Six words at 175 words per minute: about two seconds.
  EXPECT_GT(Seconds(samples.size()), 1.2);
  EXPECT_LT(Seconds(samples.size()), 4.0);
  EXPECT_GT(RootMeanSquare(samples), 1000);
  // Speech has pauses between syllables and words, but sounds most of the time.
  const double sounding = SoundingShare(samples, sampleRate_);
  EXPECT_GT(sounding, 0.4);
  EXPECT_LT(sounding, 0.98);
}

TEST_F(SonaEngineTest, NewTextCutsOffTheOneBeingSpoken) {
  Start({}, 2us);  // about 20 times faster than real time
  const std::vector<std::int16_t> alone = SpokenAlone(kBalance);
  const std::size_t before = log_->Count();

  engine_->Speak(kLongText);
  ASSERT_TRUE(log_->WaitForSamples(before + 4000));
  engine_->Speak(kBalance);
  log_->WaitQuiet();

  const std::vector<std::int16_t> after = log_->SinceLastFlush();
  EXPECT_LT(log_->Count() - before - after.size(), alone.size())
      << "the long text went on after the cut";
  EXPECT_NEAR(static_cast<double>(after.size()), static_cast<double>(alone.size()),
              0.02 * static_cast<double>(alone.size()));
}

TEST_F(SonaEngineTest, SilenceFlushesAndStopsTheText) {
  Start({}, 2us);
  engine_->Speak(kLongText);
  ASSERT_TRUE(log_->WaitForSamples(4000));
  engine_->Silence();
  log_->WaitQuiet();
  const std::size_t stopped = log_->Count();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(log_->Count(), stopped);
  EXPECT_GE(log_->flushes, 2);
  EXPECT_LT(Seconds(stopped), 3.0) << "the whole long text was written";
}

// With an output that cannot tell what it played, a text is heard once its samples'
// duration has passed; with one that can, once it has played them, later.
TEST_F(SonaEngineTest, TextIsHeardAfterItsDurationOrWhenTheStreamHasPlayedIt) {
  for (const auto latency : {std::optional<std::chrono::milliseconds>(), std::optional(400ms)}) {
    SCOPED_TRACE(latency ? "stream" : "no stream");
    StartAfresh(latency);
    const auto start = std::chrono::steady_clock::now();
    engine_->Speak(kBalance);
    const auto entries = hearing_.WaitFor(1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].hearing, Hearing::Heard);
    EXPECT_EQ(entries[0].text, kBalance);
    const auto duration = Duration(log_->Count());
    const auto took = entries[0].at - start;
    EXPECT_GE(took, duration + latency.value_or(0ms));
    EXPECT_LT(took, duration + latency.value_or(0ms) + 300ms);
  }
}

// A text sounds once its first samples have played: at once without a stream, after the
// stream's latency with one; long before its end, and a text cut before it could sound
// never sounds.
TEST_F(SonaEngineTest, TextSoundsOnceItsFirstSamplesHavePlayed) {
  for (const auto latency : {std::optional<std::chrono::milliseconds>(), std::optional(400ms)}) {
    SCOPED_TRACE(latency ? "stream" : "no stream");
    StartAfresh(latency);
    engine_->Speak("first");
    engine_->Speak(kBalance);  // before "first" could begin
    const auto entries = hearing_.WaitFor(2);
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_EQ(hearing_.soundings.size(), 1u);
    const auto& sounding = hearing_.soundings[0];
    EXPECT_EQ(sounding.text, kBalance);
    ASSERT_TRUE(log_->firstWriteAfterFlush);
    const auto after = sounding.at - *log_->firstWriteAfterFlush;
    EXPECT_GE(after, latency.value_or(0ms));
    EXPECT_LT(after, latency.value_or(0ms) + 50ms);
    EXPECT_LT(sounding.at + Duration(log_->Count()) / 2, entries[1].at);
  }
}

TEST_F(SonaEngineTest, TextStoppedOrDroppedBeforeItsEndIsCut) {
  Start();
  engine_->Speak(kLongText);
  ASSERT_TRUE(log_->WaitForSamples(4000));
  engine_->Speak("first");
  engine_->Speak("second");  // before "first" could begin
  engine_->Speak("");
  auto entries = hearing_.WaitFor(3);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].hearing, Hearing::Cut);
  EXPECT_EQ(entries[0].text, kLongText);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(entries[i].hearing, Hearing::Cut);
  EXPECT_EQ(entries[1].text + "," + entries[2].text, "first,second");

  engine_->Speak(kBalance);
  ASSERT_TRUE(log_->WaitForSamples(log_->Count() + 4000));
  engine_->Silence();
  entries = hearing_.WaitFor(4);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[3].hearing, Hearing::Cut);
  EXPECT_EQ(entries[3].text, kBalance);
}

TEST_F(SonaEngineTest, VoiceSettingsApplyFromTheNextText) {
  Start({.rate = 120});
  const std::size_t slow = SpokenAlone(kBalance).size();
  engine_->SetVoiceSettings({.rate = 400});
  const std::size_t fast = SpokenAlone(kBalance).size();
  EXPECT_LT(static_cast<double>(fast), 0.6 * static_cast<double>(slow));
  EXPECT_EQ(engine_->Settings().rate, 400);

  engine_->SetVoiceSettings({.volume = 0});
  EXPECT_LT(RootMeanSquare(SpokenAlone(kBalance)), 50);
}

TEST_F(SonaEngineTest, UnknownVoiceKeepsSpeakingAndSettingsAreClamped) {
  Start({.voice = "No Such Voice", .rate = 9000, .pitch = -5, .volume = 500});
  EXPECT_EQ(engine_->Settings(),
            (VoiceSettings{.voice = "No Such Voice", .rate = 450, .pitch = 0, .volume = 200}));
  EXPECT_GT(RootMeanSquare(SpokenAlone(kBalance)), 1000);
}

TEST_F(SonaEngineTest, KnowsItsVoicesAndPreparesTheOutput) {
  Start();
  const auto& voices = engine_->Voices();
  EXPECT_GT(voices.size(), 20u);
  EXPECT_NE(std::find_if(voices.begin(), voices.end(),
                         [](const VoiceInfo& voice) {
                           return voice.name == "English (America)" && voice.language == "en-us";
                         }),
            voices.end());
  EXPECT_FALSE(engine_->SynthesizerVersion().empty());

  engine_->Prepare();
  for (int i = 0; i < 100 && log_->readies == 0; ++i) {
    std::this_thread::sleep_for(10ms);
  }
  std::lock_guard lock(log_->mutex);
  EXPECT_EQ(log_->readies, 1);
}

}  // namespace
}  // namespace kexa
