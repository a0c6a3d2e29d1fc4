#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/setting_modes.h"
#include "speech/braille_panel.h"

#include "speech/utterance.h"

namespace kexa {

class Recorder;
class ScreenReaderProbe;
class SoundPlayer;
class SpeechEngine;
class SpeechTrace;
class StatusSink;
class Ui;

// The process-wide services: the one road by which texts are spoken, status messages
// shown and sounds played, and the self-voicing hook.
class AppServices {
 public:
  AppServices(Ui& ui, SoundPlayer& sounds, ScreenReaderProbe& screenReader);

  // Outputs that come and go while the program runs; none means not there. The engine
  // from its load to its unload, the recorder object from its creation to its release,
  // the status bar while the main window exists.
  void SetSpeechEngine(SpeechEngine* engine) { engine_ = engine; }
  void SetRecorder(Recorder* recorder) { recorder_ = recorder; }
  void SetStatusSink(StatusSink* statusBar) { statusBar_ = statusBar; }
  // Shows what is spoken with the hook running.
  void SetBraillePanel(BraillePanel* panel) { braille_ = panel; }
  BraillePanel* Braille() const { return braille_; }
  // Sees every utterance that reaches an output.
  void SetTrace(SpeechTrace* trace) { trace_ = trace; }

  Ui& UserInterface() const { return ui_; }

  // The Sounds setting.
  bool SoundsOn() const { return soundsOn_; }
  void SetSoundsOn(bool on) { soundsOn_ = on; }

  bool HookRunning() const { return hookRunning_; }
  bool ScreenReaderRunning() const;
  const std::string& LastStatusText() const { return lastStatusText_; }

  // With the hook running the engine speaks every text; otherwise only texts asked for
  // `always` are spoken: by the screen reader when one runs and the recorder object
  // exists, else by the engine.
  // With the hook running the braille display shows the text too: a position with the
  // grid columns its fields stand for, a message for a few seconds.
  void Speak(std::string_view text, bool always, SpeechKind kind = SpeechKind::Message,
             std::vector<BrailleField> fields = {});
  // Shown in the status bar's message pane, never spoken; nothing without a main window.
  void ShowStatus(std::string_view text);
  void PlaySoundFile(std::string_view name, bool wait);

  // Starts or stops the engine's self-voicing hook; returns whether it runs.
  bool SetSelfVoicingHook(bool on);
  // Brings the hook in line with the self-voicing mode and, when announcing, says the
  // mode. Returns the mode to keep: `mode`, or off when the hook could not follow it.
  SelfVoicingMode ApplySelfVoicing(SelfVoicingMode mode, bool announce);

  // The engine's voice settings dialog; nothing without an engine.
  void AdjustVoice();
  // The engine's text for the About box; empty without an engine.
  std::string SpeechEngineInformation();
  // Opens the manual through the engine; false when it could not (also without an engine).
  bool OpenHelp();

 private:
  bool Deliver(const Utterance& utterance);
  void Say(Utterance utterance);
  int CallSpeechEngine(int (SpeechEngine::*opcode)());

  Ui& ui_;
  SoundPlayer& sounds_;
  ScreenReaderProbe& screenReader_;
  SpeechEngine* engine_ = nullptr;
  Recorder* recorder_ = nullptr;
  StatusSink* statusBar_ = nullptr;
  SpeechTrace* trace_ = nullptr;
  BraillePanel* braille_ = nullptr;
  bool soundsOn_ = true;
  bool hookRunning_ = false;
  std::string lastStatusText_;
};

}  // namespace kexa
