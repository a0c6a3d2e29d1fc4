#include "sona/voice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "sona/sona_engine.h"

namespace kexa {

VoiceDialog::VoiceDialog(SonaEngine& engine, QWidget* parent)
    : QDialog(parent), engine_(engine), original_(engine.Settings()), voice_(new QComboBox) {
  setWindowTitle("Adjust Voice");
  auto* layout = new QFormLayout(this);
  for (const VoiceInfo& voice : engine.Voices()) {
    voice_->addItem(QString::fromStdString(voice.name));
  }
  voice_->setCurrentText(QString::fromStdString(original_.voice));
  auto* voiceLabel = new QLabel("&Voice:");
  voiceLabel->setBuddy(voice_);
  layout->addRow(voiceLabel, voice_);
  rate_ = AddNumber("&Rate:", VoiceSettings::kMinRate, VoiceSettings::kMaxRate, original_.rate);
  pitch_ = AddNumber("&Pitch:", 0, VoiceSettings::kMaxPitch, original_.pitch);
  volume_ = AddNumber("V&olume:", 0, VoiceSettings::kMaxVolume, original_.volume);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(voice_, &QComboBox::currentTextChanged, this, &VoiceDialog::Apply);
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

VoiceSettings VoiceDialog::Settings() const {
  return {voice_->currentText().toStdString(), rate_->value(), pitch_->value(), volume_->value()};
}

void VoiceDialog::Apply() { engine_.SetVoiceSettings(Settings()); }

void VoiceDialog::reject() {
  engine_.SetVoiceSettings(original_);
  QDialog::reject();
}

}  // namespace kexa
