#include "ui/speech_outputs.h"

#include <QStandardPaths>
#include <cstdint>

#include "platform/speech/speech_engine_library.h"

namespace kexa {

int SonaSpeechEngine::Speak(const std::string& text) {
  return library_.Call(kSonaSpeak, reinterpret_cast<std::intptr_t>(text.c_str()));
}

int SonaSpeechEngine::StartHook() { return library_.Call(kSonaStartHook); }

int SonaSpeechEngine::StopHook() { return library_.Call(kSonaStopHook); }

int SonaSpeechEngine::AfterHookStopped() { return library_.Call(kSonaSilence); }

// The buffer starts empty, so an engine that writes nothing gives no text.
std::string SonaSpeechEngine::InformationText() {
  std::string buffer(kSonaInformationSize, '\0');
  library_.Call(kSonaInformation, reinterpret_cast<std::intptr_t>(buffer.data()));
  buffer.back() = '\0';
  buffer.resize(buffer.find('\0'));
  return buffer;
}

int SonaSpeechEngine::OpenManual(const std::string& folder) {
  return library_.Call(kSonaHelp, reinterpret_cast<std::intptr_t>(folder.c_str()));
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
