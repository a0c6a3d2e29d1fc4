#include "ui/check_templates/calibrate_check_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "contracts/ui.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "speech/app_services.h"
#include "ui/shell/qt_text.h"
#include "values/amount_in_words.h"
#include "values/calendar.h"
#include "values/format_amount.h"

namespace kexa {

namespace {

// The check picture fills the top of the dialog; the other controls sit below it.
constexpr int kClientWidth = 640;
constexpr int kControlsTop = 320;
constexpr int kClientHeight = 430;
constexpr int kSizingReach = 5;

std::optional<FieldStep> StepOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ShiftModifier) {
    switch (key.key()) {
      case Qt::Key_Up:
        return FieldStep::Up;
      case Qt::Key_Down:
        return FieldStep::Down;
      case Qt::Key_Left:
        return FieldStep::Left;
      case Qt::Key_Right:
        return FieldStep::Right;
      default:
        return std::nullopt;
    }
  }
  if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Left) return FieldStep::Narrow;
  if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Right) return FieldStep::Widen;
  return std::nullopt;
}

DeviceBox BoxOf(const QRect& rect) {
  return DeviceBox{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect RectOf(const DeviceBox& box) {
  return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

}  // namespace

CalibrateCheckDialog::CalibrateCheckDialog(const Transaction& sample, TemplateChoice choice,
                                           CalibrationParts parts, QWidget* parent)
    : QDialog(parent),
      parts_(std::move(parts)),
      choice_(std::move(choice)),
      scale_(parts_.twipsPerPixel) {
  setFixedSize(kClientWidth, kClientHeight);
  setMouseTracking(true);
  MakeFields(sample);
  MakeControls();
  RefreshOffsets();
  PlaceFields();
  RefreshTitle();
}

void CalibrateCheckDialog::MakeFields(const Transaction& sample) {
  const Money amount = Abs(sample.amount);
  const std::array<std::pair<const char*, std::string>, kCheckFieldCount> shown{{
      {"Date", parts_.calendar.FormatDate(sample.date)},
      {"Pay name", sample.payee},
      {"Amount", FormatAmount(amount)},
      {"Amount in words", AmountInWords(amount)},
      {"Memo", sample.memo},
  }};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    auto* field = new QLineEdit(QtText(shown[i].second), this);
    field->setReadOnly(true);
    field->setCursorPosition(0);
    field->setAccessibleName(QString::fromLatin1(shown[i].first));
    fieldNames_[i] = new QLabel(field->accessibleName(), this);
    field->setMouseTracking(true);
    field->installEventFilter(this);
    fields_[i] = field;
  }
}

void CalibrateCheckDialog::MakeControls() {
  const auto offsetEdit = [this](const char* label, int x) {
    auto* edit = new QLineEdit(this);
    auto* text = new QLabel(QString::fromLatin1(label), this);
    text->setBuddy(edit);
    text->setGeometry(x, kControlsTop, 90, 24);
    edit->setGeometry(x + 90, kControlsTop, 80, 24);
    edit->installEventFilter(this);
    return edit;
  };
  offsetRight_ = offsetEdit("Move &right:", 10);
  offsetDown_ = offsetEdit("Move &down:", 200);
  connect(offsetRight_, &QLineEdit::textEdited, this, [this] { FieldChanged(nullptr); });
  connect(offsetDown_, &QLineEdit::textEdited, this, [this] { FieldChanged(nullptr); });
  connect(offsetRight_, &QLineEdit::editingFinished, this,
          [this] { OffsetLeft(offsetRight_, choice_.layout.offsetRight); });
  connect(offsetDown_, &QLineEdit::editingFinished, this,
          [this] { OffsetLeft(offsetDown_, choice_.layout.offsetDown); });

  more_ = new QPushButton(QStringLiteral("&More Templates..."), this);
  print_ = new QPushButton(QStringLiteral("&Print..."), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  more_->setGeometry(10, kControlsTop + 36, 150, 28);
  print_->setGeometry(170, kControlsTop + 36, 100, 28);
  buttons->setGeometry(kClientWidth - 230, kControlsTop + 36, 220, 28);
  status_ = new QLabel(this);
  status_->setGeometry(10, kControlsTop + 76, kClientWidth - 20, 24);
  connect(more_, &QPushButton::clicked, this, &CalibrateCheckDialog::MoreTemplates);
  connect(print_, &QPushButton::clicked, this, &CalibrateCheckDialog::PrintTest);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int CalibrateCheckDialog::Edge() const {
  return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, fields_[0]);
}

void CalibrateCheckDialog::PlaceFields() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QLineEdit* field = fields_[i];
    const FieldPlace place = scale_.Place(choice_.layout.fields[i], Edge(), Edge());
    field->setGeometry(place.x, place.y, place.width, field->sizeHint().height());
    QLabel* name = fieldNames_[i];
    name->adjustSize();
    name->move(place.x, std::max(0, place.y - name->height()));
  }
}

TemplateBox CalibrateCheckDialog::FieldBox(const QLineEdit* field) const {
  const int edge = Edge();
  return scale_.Read(BoxOf(field->geometry().adjusted(edge, edge, -edge, -edge)));
}

void CalibrateCheckDialog::ReadBack() {
  for (std::size_t i = 0; i < fields_.size(); ++i) choice_.layout.fields[i] = FieldBox(fields_[i]);
  choice_.layout.offsetRight = OffsetFromText(offsetRight_->text().toStdString());
  choice_.layout.offsetDown = OffsetFromText(offsetDown_->text().toStdString());
}

QLineEdit* CalibrateCheckDialog::FieldOf(QObject* object) const {
  for (QLineEdit* field : fields_) {
    if (field == object) return field;
  }
  return nullptr;
}

// The band along a field's right edge where the pointer sizes it.
QLineEdit* CalibrateCheckDialog::SizingBandAt(const QPoint& point) const {
  for (QLineEdit* field : fields_) {
    const QRect rect = field->geometry();
    const int right = rect.left() + rect.width();
    if (point.x() >= right - Edge() - 1 && point.x() <= right + kSizingReach &&
        point.y() >= rect.top() && point.y() < rect.top() + rect.height()) {
      return field;
    }
  }
  return nullptr;
}

bool CalibrateCheckDialog::eventFilter(QObject* watched, QEvent* event) {
  QLineEdit* field = FieldOf(watched);
  const auto inDialog = [&](QEvent* e) {
    return static_cast<QWidget*>(watched)->mapTo(
        this, static_cast<QMouseEvent*>(e)->position().toPoint());
  };
  switch (event->type()) {
    case QEvent::FocusIn:
      lastFocus_ = static_cast<QWidget*>(watched);
      if (field) {
        ShowFieldStatus(field);
      } else {
        status_->clear();
      }
      break;
    case QEvent::KeyPress:
      if (field) return StepKey(field, *static_cast<QKeyEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
      if (field && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        return Press(inDialog(event), field);
      }
      break;
    case QEvent::MouseMove:
      if (field) return Drag(inDialog(event));
      break;
    case QEvent::MouseButtonRelease:
      if (field && (dragged_ || sized_)) {
        dragged_ = sized_ = nullptr;
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void CalibrateCheckDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Press(event->position().toPoint(), nullptr)) {
    QDialog::mousePressEvent(event);
  }
}

void CalibrateCheckDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!Drag(event->position().toPoint())) QDialog::mouseMoveEvent(event);
}

void CalibrateCheckDialog::mouseReleaseEvent(QMouseEvent* event) {
  dragged_ = sized_ = nullptr;
  QDialog::mouseReleaseEvent(event);
}

bool CalibrateCheckDialog::Press(const QPoint& point, QLineEdit* on) {
  sized_ = SizingBandAt(point);
  dragged_ = sized_ ? nullptr : on;
  if (!sized_ && !dragged_) return false;
  QLineEdit* field = sized_ ? sized_ : dragged_;
  grab_ = point - field->pos();
  field->setFocus();
  return true;
}

// A move of the pointer: drags or sizes a field, or shows where sizing is offered.
bool CalibrateCheckDialog::Drag(const QPoint& point) {
  if (dragged_) {
    const QRect rect = dragged_->geometry();
    DeviceBox moved = BoxOf(rect.translated(point - grab_ - rect.topLeft()));
    dragged_->setGeometry(RectOf(KeepInside(moved, width(), height())));
    FieldChanged(dragged_);
    return true;
  }
  if (sized_) {
    const int left = sized_->x();
    sized_->resize(std::max(2 * Edge(), point.x() - left), sized_->height());
    FieldChanged(sized_);
    return true;
  }
  QLineEdit* band = SizingBandAt(point);
  for (QLineEdit* field : fields_) {
    if (field == band) {
      field->setCursor(Qt::SizeHorCursor);
    } else {
      field->unsetCursor();
    }
  }
  if (band) {
    setCursor(Qt::SizeHorCursor);
  } else {
    unsetCursor();
  }
  return false;
}

bool CalibrateCheckDialog::StepKey(QLineEdit* field, const QKeyEvent& key) {
  const std::optional<FieldStep> step = StepOf(key);
  if (!step) return false;
  const std::optional<DeviceBox> moved =
      StepField(BoxOf(field->geometry()), *step, scale_.KeyboardStep(), width(), height());
  if (!moved) {
    parts_.ui.Beep();
    return true;
  }
  field->setGeometry(RectOf(*moved));
  FieldChanged(field);
  return true;
}

void CalibrateCheckDialog::FieldChanged(QLineEdit* field) {
  choice_.modified = true;
  if (field) {
    ShowFieldStatus(field);
    AppServices& services = parts_.services;
    services.Speak(status_->text().toStdString(),
                   services.ScreenReaderRunning() && !services.HookRunning());
  }
  RefreshTitle();
}

void CalibrateCheckDialog::ShowFieldStatus(QLineEdit* field) {
  status_->setText(QtText(FieldStatus(FieldBox(field), choice_.layout)));
}

void CalibrateCheckDialog::OffsetLeft(QLineEdit* edit, std::int32_t& offset) {
  offset = OffsetFromText(edit->text().toStdString());
  edit->setText(QtText(OffsetText(offset)));
}

void CalibrateCheckDialog::RefreshOffsets() {
  offsetRight_->setText(QtText(OffsetText(choice_.layout.offsetRight)));
  offsetDown_->setText(QtText(OffsetText(choice_.layout.offsetDown)));
}

void CalibrateCheckDialog::RefreshTitle() {
  setWindowTitle(QtText(CalibrationTitle(choice_.name, choice_.modified)));
}

void CalibrateCheckDialog::PrintTest() {
  ReadBack();
  QWidget* had = lastFocus_;
  parts_.printCheck(choice_.layout);
  if (had) had->setFocus();
}

void CalibrateCheckDialog::MoreTemplates() {
  ReadBack();
  MoreCheckTemplatesDialog more(choice_, parts_.templates, parts_.ui, parts_.prompt, this);
  if (more.exec() == QDialog::Accepted) {
    choice_ = more.Choice();
  } else if (!IsBuiltInTemplateName(choice_.name) &&
             parts_.templates.LoadCheckTemplate(choice_.name, choice_.layout)) {
    choice_.modified = false;
  }
  RefreshOffsets();
  PlaceFields();
  if (QLineEdit* field = FieldOf(focusWidget())) ShowFieldStatus(field);
  RefreshTitle();
}

// A template that could not be saved keeps the dialog open, so that the person can save
// it under another name or cancel.
void CalibrateCheckDialog::accept() {
  ReadBack();
  if (choice_.modified) {
    if (!parts_.templates.SaveOrSayWhy(choice_.layout, choice_.name)) return;
    if (IsBuiltInTemplateName(choice_.name)) choice_.name = SavedTemplateName(choice_.name);
    choice_.modified = false;
  }
  QDialog::accept();
}

}  // namespace kexa
