#include "ui/shell/speech_outputs.h"

#include <QStandardPaths>
#include <array>
#include <cstdint>

#include "platform/speech/speech_engine_library.h"

namespace kexa {

int SonaSpeechEngine::Speak(const std::string& text, SpeechKind kind) {
  const std::intptr_t position = kind == SpeechKind::Position ? kSonaPosition : 0;
  return library_.Call(kSonaSpeak, reinterpret_cast<std::intptr_t>(text.c_str()), position);
}

int SonaSpeechEngine::StartHook() { return library_.Call(kSonaStartHook); }

int SonaSpeechEngine::StopHook() { return library_.Call(kSonaStopHook); }

int SonaSpeechEngine::AfterHookStopped() { return library_.Call(kSonaSilence); }

int SonaSpeechEngine::AdjustVoice() {
  return library_.Call(kSonaVoiceDialog, reinterpret_cast<std::intptr_t>(mainWindow_.data()));
}

// The engine writes at most the buffer's size; the last byte stays 0 all the same.
std::string SonaSpeechEngine::Information() {
  std::array<char, kSonaInformationSize + 1> text{};
  library_.Call(kSonaInformation, reinterpret_cast<std::intptr_t>(text.data()));
  return text.data();
}

int SonaSpeechEngine::OpenHelp() {
  return library_.Call(kSonaHelp, reinterpret_cast<std::intptr_t>(manualFolder_.c_str()));
}

void FolderSoundPlayer::Play(std::string_view name, bool wait) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "..") return;
  player_.Play(folder_ + "/" + std::string(name), wait);
}

std::string BellSoundPath(const std::string& programFolder) {
  const QString theme = QStandardPaths::locate(
      QStandardPaths::GenericDataLocation, QStringLiteral("sounds/freedesktop/stereo/bell.oga"));
  if (!theme.isEmpty()) return theme.toStdString();
  return programFolder + "/kx_sound/bell.wav";
}

}  // namespace kexa
