#include "speech/app_services.h"

#include "contracts/ui.h"
#include "speech/recorder.h"
#include "speech/screen_reader_probe.h"
#include "speech/self_voicing_mode.h"
#include "speech/sound_player.h"
#include "speech/speech_engine.h"
#include "speech/speech_trace.h"
#include "speech/status_sink.h"

namespace kexa {

AppServices::AppServices(Ui& ui, SoundPlayer& sounds, ScreenReaderProbe& screenReader)
    : ui_(ui), sounds_(sounds), screenReader_(screenReader) {}

bool AppServices::ScreenReaderRunning() const { return screenReader_.ScreenReaderRunning(); }

void AppServices::Speak(std::string_view text, bool always, SpeechKind kind,
                        std::vector<BrailleField> fields) {
  if (hookRunning_ && braille_) {
    if (kind == SpeechKind::Position) {
      braille_->ShowPosition(text, std::move(fields));
    } else {
      braille_->ShowMessage(text, BraillePanel::Clock::now());
    }
  }
  if (hookRunning_) {
    Say({always ? UtteranceKind::Forced : UtteranceKind::Spoken, std::string(text), kind});
  } else if (always) {
    const bool toReader = recorder_ && ScreenReaderRunning();
    Say({toReader ? UtteranceKind::ToReader : UtteranceKind::Forced, std::string(text), kind});
  }
}

void AppServices::ShowStatus(std::string_view text) {
  if (!statusBar_) return;
  lastStatusText_ = text;
  Say({UtteranceKind::Status, std::string(text)});
}

void AppServices::PlaySoundFile(std::string_view name, bool wait) {
  if (soundsOn_)
    Say({wait ? UtteranceKind::SoundAndWait : UtteranceKind::Sound, std::string(name)});
}

void AppServices::Say(Utterance utterance) {
  if (Deliver(utterance) && trace_) trace_->Record(utterance);
}

bool AppServices::Deliver(const Utterance& utterance) {
  switch (utterance.kind) {
    case UtteranceKind::Spoken:
    case UtteranceKind::Forced:
      if (!engine_) return false;
      engine_->Speak(utterance.text, utterance.speech);
      return true;
    case UtteranceKind::ToReader:
      recorder_->Speak(utterance.text);
      return true;
    case UtteranceKind::Sound:
    case UtteranceKind::SoundAndWait:
      sounds_.Play(utterance.text, utterance.kind == UtteranceKind::SoundAndWait);
      return true;
    case UtteranceKind::Status:
      statusBar_->ShowMessageText(utterance.text);
      return true;
  }
  return false;
}

int AppServices::CallSpeechEngine(int (SpeechEngine::*opcode)()) {
  return engine_ ? (engine_->*opcode)() : -1;
}

bool AppServices::SetSelfVoicingHook(bool on) {
  if (on == hookRunning_) return hookRunning_;
  if (!on) {
    CallSpeechEngine(&SpeechEngine::StopHook);
    CallSpeechEngine(&SpeechEngine::AfterHookStopped);
    hookRunning_ = false;
  } else if (CallSpeechEngine(&SpeechEngine::StartHook) == 0) {
    hookRunning_ = true;
  } else {
    ui_.ShowMessage("cdStartHook failed.");
  }
  return hookRunning_;
}

SelfVoicingMode AppServices::ApplySelfVoicing(SelfVoicingMode mode, bool announce) {
  bool wanted = announce;
  if (mode == SelfVoicingMode::Off) wanted = false;
  if (mode == SelfVoicingMode::OffWithScreenReader) wanted = !ScreenReaderRunning();
  if (mode == SelfVoicingMode::On) wanted = true;
  const SelfVoicingMode kept = SetSelfVoicingHook(wanted) == wanted ? mode : SelfVoicingMode::Off;
  if (announce) {
    const std::string_view text = SelfVoicingModeText(kept);
    if (!text.empty()) Speak(text, true);
  }
  return kept;
}

void AppServices::AdjustVoice() { CallSpeechEngine(&SpeechEngine::AdjustVoice); }

std::string AppServices::SpeechEngineInformation() {
  return engine_ ? engine_->Information() : std::string();
}

bool AppServices::OpenHelp() { return CallSpeechEngine(&SpeechEngine::OpenHelp) == 0; }

}  // namespace kexa
