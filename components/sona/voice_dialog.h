#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "sona/voice_settings.h"

class QComboBox;
class QSpinBox;

namespace kexa {

class SonaSession;

// The voice dialog: the speech (the program's eSpeak NG or the system's, with its output
// module), voice, rate, pitch and volume, each change heard at once. Cancel gives the
// session back the settings it had when the dialog opened.
class VoiceDialog : public QDialog {
  Q_OBJECT

 public:
  VoiceDialog(SonaSession& session, QWidget* parent);

  VoiceSettings Settings() const;
  void reject() override;

 private:
  QComboBox* AddChoice(const QString& label);
  QSpinBox* AddNumber(const QString& label, int minimum, int maximum, int value);
  static void Fill(QComboBox* box, const std::vector<std::string>& names,
                   const std::string& current);
  void SpeechChosen();
  void ModuleChosen();
  void Apply();

  SonaSession& session_;
  const VoiceSettings original_;
  QComboBox* speech_;
  QComboBox* module_;
  QComboBox* voice_;
  QSpinBox* rate_;
  QSpinBox* pitch_;
  QSpinBox* volume_;
};

}  // namespace kexa
