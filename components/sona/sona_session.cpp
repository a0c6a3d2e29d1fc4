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
  auto output = outputs(SonaEngine::OutputFormat(*synthesizer));
  const VoiceSettings settings = store.Load();
  auto engine = std::make_unique<SonaEngine>(std::move(synthesizer), std::move(output), settings,
                                             std::move(hearing));
  return std::unique_ptr<SonaSession>(
      new SonaSession(mainWindow, std::move(engine), std::move(store)));
}

SonaSession::SonaSession(QWidget* mainWindow, std::unique_ptr<SonaEngine> engine,
                         VoiceSettingsStore store)
    : mainWindow_(mainWindow), engine_(std::move(engine)), store_(std::move(store)) {}

SonaSession::~SonaSession() {
  hook_.reset();
  delete help_;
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
    engine_->Speak(turn_.Take());
  }
}

void SonaSession::Silence() {
  turn_.Take();
  engine_->Silence();
}

void SonaSession::Prepare() { engine_->Prepare(); }

void SonaSession::ShowVoiceDialog(QWidget* parent) {
  VoiceDialog dialog(*engine_, parent);
  if (dialog.exec() == QDialog::Accepted) {
    store_.Save(dialog.Settings());
  }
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
