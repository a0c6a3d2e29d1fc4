#pragma once

#include <QString>

#include "sona/voice_settings.h"

namespace kexa {

// The engine's own settings file, apart from the program's settings.
class VoiceSettingsStore {
 public:
  // $XDG_CONFIG_HOME/Norvane/sona.conf
  static QString DefaultPath();

  explicit VoiceSettingsStore(QString path = DefaultPath());

  // The defaults for what the file lacks; numbers out of range are brought inside.
  VoiceSettings Load() const;
  void Save(const VoiceSettings& settings) const;

 private:
  QString path_;
};

}  // namespace kexa
