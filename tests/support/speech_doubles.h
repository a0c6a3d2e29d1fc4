#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speech/recorder.h"
#include "speech/screen_reader_probe.h"
#include "speech/sound_player.h"
#include "speech/speech_engine.h"
#include "speech/speech_turn.h"
#include "speech/status_sink.h"

namespace kexa {

// Writes down each call: "speak <text>" ("position <text>" for the cursor's), "start hook", "stop
// hook", "after hook stopped", "adjust voice", "information", "help".
class RecordingSpeechEngine : public SpeechEngine {
 public:
  std::vector<std::string> calls;
  // The texts spoken since the last Take, as the engine hears them in one turn.
  SpeechTurn turn;
  int startHookResult = 0;
  int helpResult = 0;
  std::string information = "Sona 1.0, voice English";

  int Speak(const std::string& text, SpeechKind kind) override {
    calls.push_back((kind == SpeechKind::Position ? "position " : "speak ") + text);
    turn.Add(kind, text);
    return 0;
  }
  int StartHook() override {
    calls.push_back("start hook");
    return startHookResult;
  }
  int StopHook() override {
    calls.push_back("stop hook");
    return 0;
  }
  int AfterHookStopped() override {
    calls.push_back("after hook stopped");
    return 0;
  }
  int AdjustVoice() override {
    calls.push_back("adjust voice");
    return 0;
  }
  std::string Information() override {
    calls.push_back("information");
    return information;
  }
  int OpenHelp() override {
    calls.push_back("help");
    return helpResult;
  }
};

// Writes down "<name>" or "<name>, wait".
class RecordingSoundPlayer : public SoundPlayer {
 public:
  std::vector<std::string> played;

  void Play(std::string_view name, bool wait) override {
    played.push_back(std::string(name) + (wait ? ", wait" : ""));
  }
};

class RecordingRecorder : public Recorder {
 public:
  std::vector<std::string> spoken;

  void Speak(const std::string& text) override { spoken.push_back(text); }
};

class RecordingStatusSink : public StatusSink {
 public:
  std::vector<std::string> shown;

  void ShowMessageText(std::string_view text) override { shown.emplace_back(text); }
};

class FakeScreenReader : public ScreenReaderProbe {
 public:
  bool running = false;

  bool ScreenReaderRunning() override { return running; }
};

}  // namespace kexa
