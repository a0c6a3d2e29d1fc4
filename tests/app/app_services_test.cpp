#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/self_voicing_mode.h"
#include "support/test_services.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

struct SpeakCase {
  const char* name;
  bool hook;
  bool screenReader;
  bool recorder;
  bool always;
  Lines transcript;
  Lines engine;
  Lines reader;
};

void PrintTo(const SpeakCase& c, std::ostream* os) { *os << c.name; }

const SpeakCase kSpeakCases[] = {
    {"hook speaks everything", true, false, true, false, {"spoken: Grocer"}, {"speak Grocer"}, {}},
    {"hook speaks forced texts", true, false, true, true, {"forced: Grocer"}, {"speak Grocer"}, {}},
    {"hook speaks even with a screen reader",
     true,
     true,
     true,
     false,
     {"spoken: Grocer"},
     {"speak Grocer"},
     {}},
    {"hook wins over the reader for forced texts",
     true,
     true,
     true,
     true,
     {"forced: Grocer"},
     {"speak Grocer"},
     {}},
    {"screen reader, not forced: silent", false, true, true, false, {}, {}, {}},
    {"screen reader, forced: to the reader",
     false,
     true,
     true,
     true,
     {"reader: Grocer"},
     {},
     {"Grocer"}},
    {"screen reader without recorder: engine",
     false,
     true,
     false,
     true,
     {"forced: Grocer"},
     {"speak Grocer"},
     {}},
    {"voice off, no screen reader, forced: engine",
     false,
     false,
     true,
     true,
     {"forced: Grocer"},
     {"speak Grocer"},
     {}},
    {"voice off, no screen reader, not forced: silent", false, false, true, false, {}, {}, {}},
};

class SpeakRouting : public ::testing::TestWithParam<SpeakCase> {};

TEST_P(SpeakRouting, GoesWhereTheSituationSays) {
  const SpeakCase& c = GetParam();
  TestServices t;
  t.services.SetRecorder(c.recorder ? &t.recorder : nullptr);
  t.screenReader.running = c.screenReader;
  ASSERT_EQ(t.services.SetSelfVoicingHook(c.hook), c.hook);
  t.engine.calls.clear();

  t.services.Speak("Grocer", c.always);

  EXPECT_THAT(t.transcript.lines, ElementsAreArray(c.transcript));
  EXPECT_THAT(t.engine.calls, ElementsAreArray(c.engine));
  EXPECT_THAT(t.recorder.spoken, ElementsAreArray(c.reader));
}

INSTANTIATE_TEST_SUITE_P(Situations, SpeakRouting, ::testing::ValuesIn(kSpeakCases));

// The engine hears the cursor's position as such, whether it was asked for or not.
TEST(Speak, ThePositionReachesTheEngineAsAPosition) {
  TestServices t;
  t.services.Speak("-40.00 Grocer", true, SpeechKind::Position);
  t.services.SetSelfVoicingHook(true);
  t.services.Speak("-25.00 Pharmacy", false, SpeechKind::Position);
  EXPECT_THAT(t.engine.calls,
              ElementsAre("position -40.00 Grocer", "start hook", "position -25.00 Pharmacy"));
}

TEST(Speak, NothingIsSpokenWithoutALoadedEngine) {
  TestServices t;
  t.services.SetSpeechEngine(nullptr);
  t.services.Speak("cleared balance is 12.50", true);
  EXPECT_THAT(t.transcript.lines, IsEmpty());
}

struct ApplyCase {
  const char* name;
  int mode;
  bool screenReader;
  bool announce;
  bool hookBefore;
  bool hookAfter;
  int kept;
  Lines engine;
  Lines transcript;
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

const ApplyCase kApplyCases[] = {
    {"off at start-up", 0, false, false, false, false, 0, {}, {}},
    {"off if a reader runs, none runs", 1, false, false, false, true, 1, {"start hook"}, {}},
    {"off if a reader runs, one runs", 1, true, false, false, false, 1, {}, {}},
    {"on with a reader running", 2, true, false, false, true, 2, {"start hook"}, {}},
    {"an unknown value leaves the hook off", 5, false, false, false, false, 5, {}, {}},
    {"an unknown value stops a running hook",
     5,
     false,
     false,
     true,
     false,
     5,
     {"stop hook", "after hook stopped"},
     {}},
    {"switching on says so through the engine",
     2,
     false,
     true,
     false,
     true,
     2,
     {"start hook", "speak voice on"},
     {"forced: voice on"}},
    {"switching off says so through the engine",
     0,
     false,
     true,
     true,
     false,
     0,
     {"stop hook", "after hook stopped", "speak voice off"},
     {"forced: voice off"}},
    {"switching off hands the text to the reader",
     0,
     true,
     true,
     true,
     false,
     0,
     {"stop hook", "after hook stopped"},
     {"reader: voice off"}},
    {"off with a reader, the reader says so",
     1,
     true,
     true,
     true,
     false,
     1,
     {"stop hook", "after hook stopped"},
     {"reader: voice off if screen reader running"}},
    {"off with a reader and none runs, the engine says so",
     1,
     false,
     true,
     false,
     true,
     1,
     {"start hook", "speak voice off if screen reader running"},
     {"forced: voice off if screen reader running"}},
    {"on again while running",
     2,
     false,
     true,
     true,
     true,
     2,
     {"speak voice on"},
     {"forced: voice on"}},
};

class ApplySelfVoicing : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplySelfVoicing, BringsTheHookInLineWithTheMode) {
  const ApplyCase& c = GetParam();
  TestServices t;
  t.services.SetSelfVoicingHook(c.hookBefore);
  t.engine.calls.clear();
  t.screenReader.running = c.screenReader;

  EXPECT_EQ(t.services.ApplySelfVoicing(static_cast<SelfVoicingMode>(c.mode), c.announce),
            static_cast<SelfVoicingMode>(c.kept));

  EXPECT_EQ(t.services.HookRunning(), c.hookAfter);
  EXPECT_THAT(t.engine.calls, ElementsAreArray(c.engine));
  EXPECT_THAT(t.transcript.lines, ElementsAreArray(c.transcript));
}

INSTANTIATE_TEST_SUITE_P(Modes, ApplySelfVoicing, ::testing::ValuesIn(kApplyCases));

TEST(SelfVoicingHook, AHookThatWillNotStartFallsBackToVoiceOff) {
  TestServices t;
  t.engine.startHookResult = 7;
  EXPECT_EQ(t.services.ApplySelfVoicing(SelfVoicingMode::On, true), SelfVoicingMode::Off);
  EXPECT_FALSE(t.services.HookRunning());
  EXPECT_THAT(t.transcript.lines, ElementsAre("message: cdStartHook failed.", "forced: voice off"));
  ASSERT_EQ(t.ui.messageBoxes.size(), 1u);
  EXPECT_EQ(t.ui.messageBoxes[0].caption, "Kexa");
  EXPECT_EQ(t.ui.messageBoxes[0].buttons, MessageButtons::Ok);
}

TEST(SelfVoicingHook, WithoutAnEngineTheHookCannotStart) {
  TestServices t;
  t.services.SetSpeechEngine(nullptr);
  EXPECT_EQ(t.services.ApplySelfVoicing(SelfVoicingMode::On, false), SelfVoicingMode::Off);
  EXPECT_THAT(t.transcript.lines, ElementsAre("message: cdStartHook failed."));
}

TEST(SelfVoicingHook, StartsAndStopsOnlyOnAChange) {
  TestServices t;
  EXPECT_FALSE(t.services.SetSelfVoicingHook(false));
  EXPECT_TRUE(t.services.SetSelfVoicingHook(true));
  EXPECT_TRUE(t.services.SetSelfVoicingHook(true));
  EXPECT_FALSE(t.services.SetSelfVoicingHook(false));
  EXPECT_THAT(t.engine.calls, ElementsAre("start hook", "stop hook", "after hook stopped"));
}

TEST(SpeechEngineInformation, IsTheEnginesTextAndEmptyWithoutAnEngine) {
  TestServices t;
  EXPECT_EQ(t.services.SpeechEngineInformation(), "Sona 1.0, voice English");
  t.services.SetSpeechEngine(nullptr);
  EXPECT_EQ(t.services.SpeechEngineInformation(), "");
}

// Ctrl+F12 steps the mode and applies it with an announcement.
class CtrlF12 : public ::testing::Test {
 protected:
  void StartUp(SelfVoicingMode stored) { mode = t.services.ApplySelfVoicing(stored, false); }
  void Press() { mode = t.services.ApplySelfVoicing(NextSelfVoicingMode(mode), true); }

  TestServices t;
  SelfVoicingMode mode = SelfVoicingMode::Off;
};

TEST_F(CtrlF12, FromOffWithARunningReaderToOn) {
  t.screenReader.running = true;
  StartUp(SelfVoicingMode::OffWithScreenReader);
  EXPECT_FALSE(t.services.HookRunning());
  Press();
  EXPECT_EQ(mode, SelfVoicingMode::On);
  EXPECT_TRUE(t.services.HookRunning());
  EXPECT_THAT(t.engine.calls, ElementsAre("start hook", "speak voice on"));
  EXPECT_THAT(t.transcript.lines, ElementsAre("forced: voice on"));
}

TEST_F(CtrlF12, AStoredUnknownValueStepsToOff) {
  const auto unknown = static_cast<SelfVoicingMode>(5);
  StartUp(unknown);
  EXPECT_EQ(mode, unknown);
  EXPECT_FALSE(t.services.HookRunning());
  Press();
  EXPECT_EQ(mode, SelfVoicingMode::Off);
  EXPECT_THAT(t.transcript.lines, ElementsAre("forced: voice off"));
}

TEST_F(CtrlF12, GoesRoundTheThreeModes) {
  StartUp(SelfVoicingMode::Off);
  Press();
  Press();
  Press();
  EXPECT_EQ(mode, SelfVoicingMode::Off);
  EXPECT_THAT(t.transcript.lines, ElementsAre("forced: voice off if screen reader running",
                                              "forced: voice on", "forced: voice off"));
}

TEST(VoiceOff, NavigationIsSilentButTheSayCommandsSpeak) {
  TestServices t;
  t.services.ApplySelfVoicing(SelfVoicingMode::Off, false);
  t.services.Speak("Grocer -12.50", false);
  t.services.Speak("total balance is 100.00", true);
  EXPECT_THAT(t.transcript.lines, ElementsAre("forced: total balance is 100.00"));
}

TEST(ShowStatus, GoesToTheMessagePaneAndIsKept) {
  TestServices t;
  t.services.SetSelfVoicingHook(true);
  t.services.ShowStatus("Match");
  t.services.ShowStatus("");
  EXPECT_THAT(t.statusBar.shown, ElementsAre("Match", ""));
  EXPECT_EQ(t.services.LastStatusText(), "");
  EXPECT_THAT(t.transcript.lines, ElementsAre("status: Match", "status: "));
  EXPECT_THAT(t.engine.calls, ElementsAre("start hook"));
}

TEST(ShowStatus, WithoutAMainWindowNothingChanges) {
  TestServices t;
  t.services.ShowStatus("Balance is below $10.00");
  t.services.SetStatusSink(nullptr);
  t.services.ShowStatus("No match found");
  EXPECT_EQ(t.services.LastStatusText(), "Balance is below $10.00");
  EXPECT_THAT(t.statusBar.shown, ElementsAre("Balance is below $10.00"));
}

TEST(PlaySoundFile, PlaysWithOrWithoutWaitingWhileSoundsAreOn) {
  TestServices t;
  t.services.PlaySoundFile("ching.wav", false);
  t.services.PlaySoundFile("Cleared.wav", true);
  t.services.SetSoundsOn(false);
  t.services.PlaySoundFile("Cleared.wav", true);
  EXPECT_THAT(t.sounds.played, ElementsAre("ching.wav", "Cleared.wav, wait"));
  EXPECT_THAT(t.transcript.lines, ElementsAre("sound: ching.wav", "sound, wait: Cleared.wav"));
}

}  // namespace
}  // namespace kexa
