#include "sona/self_voicing_hook.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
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
// The text after the cursor is what the change left alone.
QString EditedText(const QString& before, const QString& after, qsizetype cursor) {
  const qsizetype shorter = std::min(before.size(), after.size());
  const qsizetype keptAtEnd = std::min(shorter, after.size() - cursor);
  qsizetype suffix = 0;
  while (suffix < keptAtEnd &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  qsizetype prefix = 0;
  while (prefix < shorter - suffix && before[prefix] == after[prefix]) {
    ++prefix;
  }
  const QString typed = after.mid(prefix, after.size() - prefix - suffix);
  const QString changed =
      typed.isEmpty() ? before.mid(prefix, before.size() - prefix - suffix) : typed;
  return changed == " " ? QStringLiteral("space") : changed;
}

// The edit field inside a control: the control itself, or the edit of a combo or spin box.
QLineEdit* EditOf(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    return edit;
  }
  return widget->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window that takes no focus at once is announced alone after this long.
constexpr int kWindowAloneMilliseconds = 100;

}  // namespace

SelfVoicingHook::SelfVoicingHook(SpeakFunction speak) : speak_(std::move(speak)) {
  windowAlone_.setSingleShot(true);
  connect(&windowAlone_, &QTimer::timeout, this, &SelfVoicingHook::SayWindowAlone);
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
      if (widget->isWindow() && widget != window_) {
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
    group_ = nullptr;
  }
  window_ = target->window();
  if (target->isWindow()) {
    return;
  }
  if (!silent && !windowText_.isEmpty()) {
    Say(std::exchange(windowText_, {}));
  }
  focus_ = silent ? nullptr : target;
  WatchEdit(silent ? nullptr : EditOf(target));
  if (silent) {
    group_ = nullptr;
  } else {
    SayGroupEntered(target);
    Say(DescribeWidget(target));
    value_ = DescribeValue(target);
  }
}

// A group's title once as the focus comes into it; a checkable group box that takes the
// focus itself, or a tab bar, says it as its own name.
void SelfVoicingHook::SayGroupEntered(QWidget* target) {
  QWidget* group = EnclosingGroup(target);
  if (group != group_) {
    group_ = group;
    if (group != nullptr && group != target && qobject_cast<QTabBar*>(target) == nullptr) {
      Say(DescribeGroup(group));
    }
  }
}

// A dialog's title is said with the control that takes the focus, else alone after a while.
void SelfVoicingHook::AnnounceWindow(QWidget* window) {
  window_ = window;
  windowText_ = qobject_cast<QDialog*>(window) != nullptr ? DescribeWindow(window) : QString();
  if (!windowText_.isEmpty()) {
    windowAlone_.start(kWindowAloneMilliseconds);
  }
}

void SelfVoicingHook::SayWindowAlone() {
  if (!windowText_.isEmpty()) {
    Say(std::exchange(windowText_, {}));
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
  // A change by the user brings textEdited as well as textChanged, in either order.
  editChanged_ = connect(edit, &QLineEdit::textChanged, this, &SelfVoicingHook::KeepEditText);
  editEdited_ = connect(edit, &QLineEdit::textEdited, this, &SelfVoicingHook::OnTextEdited);
}

// A menu bar also passes on the items moved onto in its open menus, which say them
// themselves.
void SelfVoicingHook::OnMenuHovered(QAction* action) {
  const auto* bar = qobject_cast<const QMenuBar*>(sender());
  if (action->isSeparator() || (bar != nullptr && !bar->actions().contains(action))) {
    return;
  }
  Say(DescribeMenuItem(action));
}

void SelfVoicingHook::KeepEditText(const QString& text) {
  if (text != editText_) {
    editTextBefore_ = std::exchange(editText_, text);
  }
}

void SelfVoicingHook::OnTextEdited(const QString& text) {
  KeepEditText(text);
  if (edit_ != nullptr && edit_->echoMode() == QLineEdit::Normal) {
    Say(EditedText(editTextBefore_, text, edit_->cursorPosition()));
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
    group_ = EnclosingGroup(focus_);  // a tab bar moved to another page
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
