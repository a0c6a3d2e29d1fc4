#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "sona/sona_engine.h"
#include "sona/system_speech.h"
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
  // The voice chosen, heard from the next text on. The system's speech is opened when
  // chosen; while no speech server answers, the program's own voice speaks.
  void ApplyVoice(const VoiceSettings& settings);
  VoiceSettings Settings() const { return settings_; }
  // The system speech's output modules; none when no speech server answers.
  std::vector<std::string> SystemModules();
  // The voices of the speech chosen.
  std::vector<std::string> Voices();
  void StartHook();
  void StopHook();
  void WriteInformation(std::span<char> buffer) const;
  // False when the folder holds no manual.
  bool OpenHelp(const QString& folder);

 private:
  SonaSession(QWidget* mainWindow, std::unique_ptr<SonaEngine> engine, VoiceSettingsStore store,
              HearingLog hearing);
  SystemSpeech* OpenSystemSpeech();
  void Say(SpeechKind kind, const std::string& text);
  void SpeakCollected();

  QPointer<QWidget> mainWindow_;
  std::unique_ptr<SonaEngine> engine_;
  VoiceSettingsStore store_;
  const HearingLog hearing_;
  VoiceSettings settings_;
  std::unique_ptr<SystemSpeech> system_;
  SystemSpeech* speaking_ = nullptr;  // the system's speech when it speaks
  std::unique_ptr<SelfVoicingHook> hook_;
  QPointer<HelpWindow> help_;
  SpeechTurn turn_;
  QObject turns_;  // receives the call that speaks them
};

}  // namespace kexa
