#include "sona/voice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "sona/sona_session.h"

namespace kexa {

VoiceDialog::VoiceDialog(SonaSession& session, QWidget* parent)
    : QDialog(parent), session_(session), original_(session.Settings()) {
  setWindowTitle("Adjust Voice");
  new QFormLayout(this);
  speech_ = AddChoice("&Speech:");
  module_ = AddChoice("&Module:");
  voice_ = AddChoice("&Voice:");
  Fill(speech_, {VoiceSettings::kProgramSpeech, VoiceSettings::kSystemSpeech}, original_.speech);
  Fill(module_, session.SystemModules(), original_.module);
  module_->setEnabled(original_.System());
  Fill(voice_, session.Voices(), original_.voice);
  rate_ = AddNumber("&Rate:", VoiceSettings::kMinRate, VoiceSettings::kMaxRate, original_.rate);
  pitch_ = AddNumber("&Pitch:", 0, VoiceSettings::kMaxPitch, original_.pitch);
  volume_ = AddNumber("V&olume:", 0, VoiceSettings::kMaxVolume, original_.volume);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  static_cast<QFormLayout*>(layout())->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(speech_, &QComboBox::currentTextChanged, this, &VoiceDialog::SpeechChosen);
  connect(module_, &QComboBox::currentTextChanged, this, &VoiceDialog::ModuleChosen);
  connect(voice_, &QComboBox::currentTextChanged, this, &VoiceDialog::Apply);
}

QComboBox* VoiceDialog::AddChoice(const QString& label) {
  auto* box = new QComboBox;
  auto* text = new QLabel(label);
  text->setBuddy(box);
  static_cast<QFormLayout*>(layout())->addRow(text, box);
  return box;
}

QSpinBox* VoiceDialog::AddNumber(const QString& label, int minimum, int maximum, int value) {
  auto* number = new QSpinBox;
  number->setRange(minimum, maximum);
  number->setValue(value);
  auto* text = new QLabel(label);
  text->setBuddy(number);
  static_cast<QFormLayout*>(layout())->addRow(text, number);
  connect(number, &QSpinBox::valueChanged, this, &VoiceDialog::Apply);
  return number;
}

void VoiceDialog::Fill(QComboBox* box, const std::vector<std::string>& names,
                       const std::string& current) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& name : names) {
    box->addItem(QString::fromStdString(name));
  }
  box->setCurrentText(QString::fromStdString(current));
}

VoiceSettings VoiceDialog::Settings() const {
  VoiceSettings settings;
  settings.voice = voice_->currentText().toStdString();
  settings.rate = rate_->value();
  settings.pitch = pitch_->value();
  settings.volume = volume_->value();
  settings.speech = speech_->currentText().toStdString();
  if (settings.System()) {
    settings.module = module_->currentText().toStdString();
  }
  return settings;
}

void VoiceDialog::SpeechChosen() {
  Apply();
  module_->setEnabled(Settings().System());
  ModuleChosen();
}

// The voices of the speech or module just chosen, the current one kept when it has it.
void VoiceDialog::ModuleChosen() {
  Apply();
  Fill(voice_, session_.Voices(), voice_->currentText().toStdString());
  Apply();
}

void VoiceDialog::Apply() { session_.ApplyVoice(Settings()); }

void VoiceDialog::reject() {
  session_.ApplyVoice(original_);
  QDialog::reject();
}

}  // namespace kexa
