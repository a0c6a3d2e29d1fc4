#pragma once

#include <QDialog>

#include "sona/voice_settings.h"

class QComboBox;
class QSpinBox;

namespace kexa {

class SonaEngine;

// The engine's voice dialog: voice, rate, pitch and volume, each change heard at once.
// Cancel gives the engine back the settings it had when the dialog opened.
class VoiceDialog : public QDialog {
  Q_OBJECT

 public:
  VoiceDialog(SonaEngine& engine, QWidget* parent);

  VoiceSettings Settings() const;
  void reject() override;

 private:
  QSpinBox* AddNumber(const QString& label, int minimum, int maximum, int value);
  void Apply();

  SonaEngine& engine_;
  const VoiceSettings original_;
  QComboBox* voice_;
  QSpinBox* rate_;
  QSpinBox* pitch_;
  QSpinBox* volume_;
};

}  // namespace kexa
