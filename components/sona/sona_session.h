#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/audio_output.h"
#include "sona/sona_engine.h"
#include "sona/voice_settings_store.h"
#include "speech/speech_turn.h"

namespace kexa {

class HelpWindow;
class SelfVoicingHook;

// A started engine inside the program: speech, the hook, the voice dialog, the help
// window and the information text. Lives on the user-interface thread.
class SonaSession {
 public:
  using OutputFactory = std::function<std::unique_ptr<AudioOutput>(const AudioFormat&)>;

  // Null when the synthesizer cannot start.
  static std::unique_ptr<SonaSession> Start(QWidget* mainWindow, const OutputFactory& outputs,
                                            VoiceSettingsStore store, HearingLog hearing = {});
  ~SonaSession();
  SonaSession(const SonaSession&) = delete;
  SonaSession& operator=(const SonaSession&) = delete;

  SonaEngine& Engine() { return *engine_; }

  // Texts given in one turn of the event loop are spoken as one text, by the rule of
  // SpeechTurn (the hook's texts are messages); a text of a later turn cuts them off.
  void Speak(const char* text, SpeechKind kind);
  void Silence();
  void Prepare();
  // Modal; the settings are saved when the user chooses OK.
  void ShowVoiceDialog(QWidget* parent);
  void StartHook();
  void StopHook();
  void WriteInformation(std::span<char> buffer) const;
  // False when the folder holds no manual.
  bool OpenHelp(const QString& folder);

 private:
  SonaSession(QWidget* mainWindow, std::unique_ptr<SonaEngine> engine, VoiceSettingsStore store);
  void Say(SpeechKind kind, const std::string& text);
  void SpeakCollected();

  QPointer<QWidget> mainWindow_;
  std::unique_ptr<SonaEngine> engine_;
  VoiceSettingsStore store_;
  std::unique_ptr<SelfVoicingHook> hook_;
  QPointer<HelpWindow> help_;
  SpeechTurn turn_;
  QObject turns_;  // receives the call that speaks them
};

}  // namespace kexa
