#include "sona/voice_settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace kexa {

QString VoiceSettingsStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/Norvane/sona.conf";
}

VoiceSettingsStore::VoiceSettingsStore(QString path) : path_(std::move(path)) {}

VoiceSettings VoiceSettingsStore::Load() const {
  const QSettings file(path_, QSettings::IniFormat);
  const VoiceSettings defaults;
  VoiceSettings settings;
  settings.voice =
      file.value("Voice/Name", QString::fromStdString(defaults.voice)).toString().toStdString();
  settings.rate = file.value("Voice/Rate", defaults.rate).toInt();
  settings.pitch = file.value("Voice/Pitch", defaults.pitch).toInt();
  settings.volume = file.value("Voice/Volume", defaults.volume).toInt();
  return settings.Clamped();
}

void VoiceSettingsStore::Save(const VoiceSettings& settings) const {
  QSettings file(path_, QSettings::IniFormat);
  file.setValue("Voice/Name", QString::fromStdString(settings.voice));
  file.setValue("Voice/Rate", settings.rate);
  file.setValue("Voice/Pitch", settings.pitch);
  file.setValue("Voice/Volume", settings.volume);
}

}  // namespace kexa
