#include "sona/voice_settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace kexa {

namespace {

// The number under `key`, or `otherwise` when it is missing or not a number.
int Number(const QSettings& file, const QString& key, int otherwise) {
  bool ok = false;
  const int number = file.value(key).toInt(&ok);
  return ok ? number : otherwise;
}

}  // namespace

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
  settings.rate = Number(file, "Voice/Rate", defaults.rate);
  settings.pitch = Number(file, "Voice/Pitch", defaults.pitch);
  settings.volume = Number(file, "Voice/Volume", defaults.volume);
  settings.speech =
      file.value("Voice/Speech", QString::fromStdString(defaults.speech)).toString().toStdString();
  settings.module = file.value("Voice/Module").toString().toStdString();
  return settings.Clamped();
}

void VoiceSettingsStore::Save(const VoiceSettings& settings) const {
  QSettings file(path_, QSettings::IniFormat);
  file.setValue("Voice/Name", QString::fromStdString(settings.voice));
  file.setValue("Voice/Rate", settings.rate);
  file.setValue("Voice/Pitch", settings.pitch);
  file.setValue("Voice/Volume", settings.volume);
  file.setValue("Voice/Speech", QString::fromStdString(settings.speech));
  file.setValue("Voice/Module", QString::fromStdString(settings.module));
}

}  // namespace kexa
