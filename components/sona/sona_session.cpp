#include "sona/sona_session.h"

#include <utility>

#include "sona/help_window.h"
#include "sona/information_text.h"
#include "sona/self_voicing_hook.h"
#include "sona/voice_dialog.h"

namespace kexa {

std::unique_ptr<SonaSession> SonaSession::Start(QWidget* mainWindow, const OutputFactory& outputs,
                                                VoiceSettingsStore store, HearingLog hearing) {
  std::unique_ptr<EspeakSynthesizer> synthesizer = EspeakSynthesizer::Create();
  if (synthesizer == nullptr) {
    return nullptr;
  }
  auto output = outputs(SonaEngine::OutputFormat(synthesizer->SampleRate()));
  const VoiceSettings settings = store.Load();
  auto engine =
      std::make_unique<SonaEngine>(std::move(synthesizer), std::move(output),
                                   settings.System() ? VoiceSettings{} : settings, hearing);
  auto session = std::unique_ptr<SonaSession>(
      new SonaSession(mainWindow, std::move(engine), std::move(store), std::move(hearing)));
  session->ApplyVoice(settings);
  return session;
}

SonaSession::SonaSession(QWidget* mainWindow, std::unique_ptr<SonaEngine> engine,
                         VoiceSettingsStore store, HearingLog hearing)
    : mainWindow_(mainWindow),
      engine_(std::move(engine)),
      store_(std::move(store)),
      hearing_(std::move(hearing)),
      settings_(engine_->Settings()) {}

SonaSession::~SonaSession() {
  hook_.reset();
  delete help_;
  system_.reset();
}

void SonaSession::Speak(const char* text, SpeechKind kind) { Say(kind, text); }

void SonaSession::Say(SpeechKind kind, const std::string& text) {
  if (turn_.Empty()) {
    QMetaObject::invokeMethod(
        &turns_, [this] { SpeakCollected(); }, Qt::QueuedConnection);
  }
  turn_.Add(kind, text);
}

void SonaSession::SpeakCollected() {
  if (!turn_.Empty()) {
    if (speaking_ != nullptr) {
      speaking_->Speak(turn_.Take());
    } else {
      engine_->Speak(turn_.Take());
    }
  }
}

void SonaSession::Silence() {
  turn_.Take();
  engine_->Silence();
  if (system_ != nullptr) system_->Silence();
}

void SonaSession::Prepare() { engine_->Prepare(); }

void SonaSession::ShowVoiceDialog(QWidget* parent) {
  VoiceDialog dialog(*this, parent);
  if (dialog.exec() == QDialog::Accepted) {
    store_.Save(dialog.Settings());
  }
}

void SonaSession::ApplyVoice(const VoiceSettings& settings) {
  settings_ = settings.Clamped();
  SystemSpeech* const was = speaking_;
  speaking_ = settings_.System() ? OpenSystemSpeech() : nullptr;
  if (speaking_ != nullptr) {
    speaking_->Apply(settings_);
  } else {
    engine_->SetVoiceSettings(settings_);
  }
  if (was != nullptr && speaking_ == nullptr) {
    was->Silence();
  } else if (was == nullptr && speaking_ != nullptr) {
    engine_->Silence();
  }
}

SystemSpeech* SonaSession::OpenSystemSpeech() {
  if (system_ == nullptr) {
    system_ = SystemSpeech::Open(hearing_);
  }
  return system_.get();
}

std::vector<std::string> SonaSession::SystemModules() {
  SystemSpeech* system = OpenSystemSpeech();
  return system != nullptr ? system->Modules() : std::vector<std::string>{};
}

std::vector<std::string> SonaSession::Voices() {
  if (speaking_ != nullptr) {
    return speaking_->Voices();
  }
  std::vector<std::string> names;
  for (const VoiceInfo& voice : engine_->Voices()) {
    names.push_back(voice.name);
  }
  return names;
}

void SonaSession::StartHook() {
  if (hook_ == nullptr) {
    hook_ = std::make_unique<SelfVoicingHook>(
        [this](const QString& text) { Say(SpeechKind::Message, text.toStdString()); });
  }
}

void SonaSession::StopHook() { hook_.reset(); }

void SonaSession::WriteInformation(std::span<char> buffer) const {
  CopyZeroTerminated(InformationText(*engine_), buffer);
}

bool SonaSession::OpenHelp(const QString& folder) {
  const bool created = help_ == nullptr;
  if (created) {
    help_ = new HelpWindow(mainWindow_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (help_->Open(folder)) {
    return true;
  }
  if (created) {
    delete help_;
  }
  return false;
}

}  // namespace kexa
