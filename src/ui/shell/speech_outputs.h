#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "platform/audio/sound_file_player.h"
#include "platform/speech/at_spi_screen_reader_probe.h"
#include "platform/speech/screen_reader_speech.h"
#include "speech/recorder.h"
#include "speech/screen_reader_probe.h"
#include "speech/sound_player.h"
#include "speech/speech_engine.h"

namespace kexa {

class SpeechEngineLibrary;

// The speech engine's opcodes through its loaded library. The manual is in `manualFolder`.
class SonaSpeechEngine final : public SpeechEngine {
 public:
  SonaSpeechEngine(SpeechEngineLibrary& library, std::string manualFolder)
      : library_(library), manualFolder_(std::move(manualFolder)) {}
  // The voice dialog's parent while the main window exists.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  int Speak(const std::string& text, SpeechKind kind) override;
  int StartHook() override;
  int StopHook() override;
  int AfterHookStopped() override;
  int AdjustVoice() override;
  std::string Information() override;
  int OpenHelp() override;

 private:
  SpeechEngineLibrary& library_;
  std::string manualFolder_;
  QPointer<QWidget> mainWindow_;
};

// Plays the sound files of one folder; a name that would leave the folder plays nothing.
class FolderSoundPlayer final : public SoundPlayer {
 public:
  explicit FolderSoundPlayer(std::string folder) : folder_(std::move(folder)) {}
  void Play(std::string_view name, bool wait) override;

 private:
  std::string folder_;
  SoundFilePlayer player_;
};

// The recorder object: texts for the running screen reader, through speech-dispatcher.
class SpeechDispatcherReader final : public Recorder {
 public:
  void Speak(const std::string& text) override { speech_.Speak(text); }

 private:
  ScreenReaderSpeech speech_;
};

class AtSpiReaderProbe final : public ScreenReaderProbe {
 public:
  bool ScreenReaderRunning() override { return probe_.ScreenReaderRunning(); }
  // Calls `changed` when a screen reader starts or quits while the event loop runs.
  void Follow(std::function<void()> changed) {
    probe_.Follow(std::move(changed), std::chrono::seconds(1));
  }

 private:
  AtSpiScreenReaderProbe probe_;
};

// The sound of the system beep: the desktop sound theme's bell, else the program's own
// bell in its sound folder.
std::string BellSoundPath(const std::string& programFolder);

}  // namespace kexa
