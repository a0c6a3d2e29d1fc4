#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "model/transaction.h"
#include "printing/calibration.h"
#include "ui/check_templates/more_check_templates_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kexa {

class AppServices;
class Calendar;
class CheckTemplates;
class Ui;

struct CalibrationParts {
  const Calendar& calendar;
  CheckTemplates& templates;
  Ui& ui;
  // Says the status line after each move.
  AppServices& services;
  double twipsPerPixel;
  // Prints the sample as a check on the template given.
  std::function<void(const CheckTemplate&)> printCheck;
  TemplateNamePrompt prompt;
};

// The check template on a scaled picture of the check: five fields showing a sample
// payment, moved and sized with the mouse or the keyboard, the offsets of the whole
// layout, a test print and the other templates. OK saves a changed template. The status
// line, where a moved field now is, is said after each move, to the screen reader while
// one reads instead of the program's own voice.
class CalibrateCheckDialog final : public QDialog {
  Q_OBJECT

 public:
  CalibrateCheckDialog(const Transaction& sample, TemplateChoice choice, CalibrationParts parts,
                       QWidget* parent);

  const TemplateChoice& Choice() const { return choice_; }
  QLineEdit* Field(CheckField field) const { return fields_[static_cast<std::size_t>(field)]; }
  QLineEdit* OffsetRightEdit() const { return offsetRight_; }
  QLineEdit* OffsetDownEdit() const { return offsetDown_; }
  QLabel* StatusLine() const { return status_; }
  QPushButton* PrintButton() const { return print_; }
  int KeyboardStep() const { return scale_.KeyboardStep(); }

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void MakeFields(const Transaction& sample);
  void MakeControls();
  void PlaceFields();
  void ReadBack();
  TemplateBox FieldBox(const QLineEdit* field) const;
  QLineEdit* FieldOf(QObject* object) const;
  QLineEdit* SizingBandAt(const QPoint& point) const;
  bool StepKey(QLineEdit* field, const QKeyEvent& key);
  bool Press(const QPoint& point, QLineEdit* on);
  bool Drag(const QPoint& point);
  void FieldChanged(QLineEdit* field);
  void ShowFieldStatus(QLineEdit* field);
  void OffsetLeft(QLineEdit* edit, std::int32_t& offset);
  void RefreshOffsets();
  void RefreshTitle();
  void PrintTest();
  void MoreTemplates();
  int Edge() const;

  CalibrationParts parts_;
  TemplateChoice choice_;
  CalibrationScale scale_;
  std::array<QLineEdit*, kCheckFieldCount> fields_{};
  std::array<QLabel*, kCheckFieldCount> fieldNames_{};  // each field's name, above it
  QLineEdit* offsetRight_ = nullptr;
  QLineEdit* offsetDown_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* more_ = nullptr;
  QPushButton* print_ = nullptr;
  QWidget* lastFocus_ = nullptr;
  QLineEdit* dragged_ = nullptr;
  QLineEdit* sized_ = nullptr;
  QPoint grab_;
};

}  // namespace kexa
