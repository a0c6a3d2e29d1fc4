#include "sona/self_voicing_hook.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "sona/sona_api.h"
#include "sona/widget_description.h"

namespace kexa {

namespace {

bool IsMenu(const QObject* object) {
  return qobject_cast<const QMenu*>(object) != nullptr ||
         qobject_cast<const QMenuBar*>(object) != nullptr;
}

// What changed between two texts of an edit field: the text typed, else the text deleted.
QString EditedText(const QString& before, const QString& after) {
  qsizetype prefix = 0;
  const qsizetype shorter = std::min(before.size(), after.size());
  while (prefix < shorter && before[prefix] == after[prefix]) {
    ++prefix;
  }
  qsizetype suffix = 0;
  while (suffix < shorter - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const QString typed = after.mid(prefix, after.size() - prefix - suffix);
  const QString changed =
      typed.isEmpty() ? before.mid(prefix, before.size() - prefix - suffix) : typed;
  return changed == " " ? QStringLiteral("space") : changed;
}

}  // namespace

SelfVoicingHook::SelfVoicingHook(SpeakFunction speak) : speak_(std::move(speak)) {
  qApp->installEventFilter(this);
  for (QWidget* widget : QApplication::allWidgets()) {
    WatchMenu(widget);
  }
  window_ = QApplication::activeWindow();
}

SelfVoicingHook::~SelfVoicingHook() {
  if (qApp != nullptr) {
    qApp->removeEventFilter(this);
  }
}

bool SelfVoicingHook::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) {
    return false;
  }
  switch (event->type()) {
    case QEvent::FocusIn:
      OnFocusIn(widget);
      break;
    case QEvent::WindowActivate:
      if (widget->isWindow() && widget != window_ && qobject_cast<QDialog*>(widget) != nullptr) {
        AnnounceWindow(widget);
      }
      break;
    case QEvent::Show:
      WatchMenu(widget);
      break;
    case QEvent::KeyPress:
      if (widget == QApplication::focusWidget() && focus_ != nullptr) {
        QMetaObject::invokeMethod(this, &SelfVoicingHook::SayChangedValue, Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return false;
}

bool SelfVoicingHook::SpeaksForItself(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->property(kSonaSelfVoicedProperty).toBool()) {
      return true;
    }
  }
  return false;
}

void SelfVoicingHook::OnFocusIn(QWidget* widget) {
  if (IsMenu(widget)) {
    return;
  }
  QWidget* target = FocusTarget(widget);
  const bool silent = SpeaksForItself(target);
  if (target->window() != window_ && !silent) {
    AnnounceWindow(target->window());
  }
  window_ = target->window();
  focus_ = silent ? nullptr : target;
  WatchEdit(silent ? nullptr : qobject_cast<QLineEdit*>(widget));
  if (!silent) {
    Say(DescribeWidget(target));
    value_ = DescribeValue(target);
  }
}

void SelfVoicingHook::AnnounceWindow(QWidget* window) {
  window_ = window;
  if (qobject_cast<QDialog*>(window) != nullptr) {
    Say(DescribeWindow(window));
  }
}

void SelfVoicingHook::WatchMenu(QWidget* widget) {
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    connect(menu, &QMenu::hovered, this, &SelfVoicingHook::OnMenuHovered, Qt::UniqueConnection);
  } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
    connect(bar, &QMenuBar::hovered, this, &SelfVoicingHook::OnMenuHovered, Qt::UniqueConnection);
  }
}

void SelfVoicingHook::WatchEdit(QLineEdit* edit) {
  if (edit == edit_) {
    return;
  }
  disconnect(editChanged_);
  disconnect(editEdited_);
  edit_ = edit;
  if (edit == nullptr) {
    return;
  }
  editText_ = edit->text();
  // textChanged comes first, then textEdited when the user made the change.
  editChanged_ = connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
    editTextBefore_ = std::exchange(editText_, text);
  });
  editEdited_ = connect(edit, &QLineEdit::textEdited, this, &SelfVoicingHook::OnTextEdited);
}

void SelfVoicingHook::OnMenuHovered(QAction* action) {
  if (!action->isSeparator()) {
    Say(DescribeMenuItem(action));
  }
}

void SelfVoicingHook::OnTextEdited(const QString& text) {
  if (edit_ != nullptr && edit_->echoMode() == QLineEdit::Normal) {
    Say(EditedText(editTextBefore_, text));
  }
  if (focus_ != nullptr) {
    value_ = DescribeValue(focus_);
  }
}

void SelfVoicingHook::SayChangedValue() {
  QWidget* focused = QApplication::focusWidget();
  if (focus_ == nullptr || focused == nullptr || focus_ != FocusTarget(focused)) {
    return;
  }
  const QString value = DescribeValue(focus_);
  if (value != value_) {
    value_ = value;
    Say(value);
  }
}

void SelfVoicingHook::Say(const QString& text) {
  if (text.isEmpty()) {
    return;
  }
  if (collected_.isEmpty()) {
    QMetaObject::invokeMethod(this, &SelfVoicingHook::SpeakCollected, Qt::QueuedConnection);
  }
  collected_ << text;
}

void SelfVoicingHook::SpeakCollected() {
  const QString text = collected_.join(". ");
  collected_.clear();
  if (!text.isEmpty()) {
    speak_(text);
  }
}

}  // namespace kexa
