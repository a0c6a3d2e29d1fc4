#include "sona/self_voicing_hook.h"

#include <QAbstractButton>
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
#include "speech/speech_turn.h"

namespace kexa {

namespace {

bool IsMenu(const QObject* object) {
  return qobject_cast<const QMenu*>(object) != nullptr ||
         qobject_cast<const QMenuBar*>(object) != nullptr;
}

// What changed between two texts of an edit field: the text typed, else the text deleted.
// A selection the key replaced tells where; otherwise the text after the cursor is what
// the change left alone.
QString ChangedText(const QString& before, const QString& after, qsizetype cursor,
                    qsizetype selectionStart, qsizetype selectionLength) {
  if (selectionStart >= 0 && cursor >= selectionStart) {
    const QString typed = after.mid(selectionStart, cursor - selectionStart);
    return typed.isEmpty() ? before.mid(selectionStart, selectionLength) : typed;
  }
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
  return typed.isEmpty() ? before.mid(prefix, before.size() - prefix - suffix) : typed;
}

// One character typed or deleted is said by its name when a voice would pass over it.
QString Echo(const QString& text) {
  static const std::pair<char16_t, const char*> kNames[] = {
      {u' ', "space"},        {u'.', "dot"},        {u',', "comma"},       {u'-', "dash"},
      {u'/', "slash"},        {u':', "colon"},      {u';', "semicolon"},   {u'\'', "apostrophe"},
      {u'"', "quote"},        {u'(', "left paren"}, {u')', "right paren"}, {u'$', "dollar"},
      {u'&', "and"},          {u'#', "pound"},      {u'+', "plus"},        {u'*', "star"},
      {u'!', "exclaim"},      {u'?', "question"},   {u'@', "at"},          {u'%', "percent"},
      {u'_', "underline"},    {u'=', "equals"},     {u'\\', "backslash"},  {u'[', "left bracket"},
      {u']', "right bracket"}};
  if (text.size() == 1) {
    for (const auto& [character, name] : kNames) {
      if (text[0] == QChar(character)) {
        return QString::fromLatin1(name);
      }
    }
  }
  return text;
}

// An item of a menu, even one that its mnemonic has just run; a bar's only while it is
// still the one moved onto in the active window.
bool IsMovedOnto(const QWidget& owner, const QAction& action) {
  const auto* bar = qobject_cast<const QMenuBar*>(&owner);
  return bar == nullptr || (bar->activeAction() == &action && bar->window()->isActiveWindow());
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
// A button's mnemonic clicks it 100 ms after it took the focus; a button held down longer
// is said as it is then.
constexpr int kClickLateMilliseconds = 250;

}  // namespace

SelfVoicingHook::SelfVoicingHook(SpeakFunction speak) : speak_(std::move(speak)) {
  windowAlone_.setSingleShot(true);
  connect(&windowAlone_, &QTimer::timeout, this, &SelfVoicingHook::SayWindowAlone);
  clickLate_.setSingleShot(true);
  connect(&clickLate_, &QTimer::timeout, this, &SelfVoicingHook::SayClickedButton);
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
    case QEvent::FocusOut:
      OnFocusOut(widget);
      break;
    case QEvent::WindowActivate:
      if (widget->isWindow() && widget != window_) {
        AnnounceWindow(widget);
      }
      break;
    case QEvent::Show:
      WatchMenu(widget);
      break;
    case QEvent::ShortcutOverride:  // a shortcut's key never arrives as a KeyPress
    case QEvent::KeyPress:
      if (widget == QApplication::focusWidget()) {
        KeepEditSelection();
        QueueChangedValue();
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

// The control is described once the event has been handled, so that it is said as it is
// then (a caret placed, a value shown) and only if it still has the focus.
void SelfVoicingHook::OnFocusIn(QWidget* widget) {
  if (IsMenu(widget)) {
    return;
  }
  QWidget* target = FocusTarget(widget);
  if (target == focus_ && focusHeld_) {
    return;  // X11 brings a message box's default button the focus twice
  }
  const bool silent = SpeaksForItself(target);
  if (target->window() != window_ && !silent) {
    AnnounceWindow(target->window());
    group_ = nullptr;
  }
  window_ = target->window();
  if (target->isWindow()) {
    return;
  }
  focus_ = silent ? nullptr : target;
  focusHeld_ = !silent;
  WatchEdit(silent ? nullptr : EditOf(target));
  WatchButton(silent ? nullptr : qobject_cast<QAbstractButton*>(target));
  if (silent) {
    group_ = nullptr;
  } else {
    announcing_ = target;
    QMetaObject::invokeMethod(
        this, [this, focus = QPointer<QWidget>(target)] { AnnounceFocus(focus); },
        Qt::QueuedConnection);
  }
}

void SelfVoicingHook::OnFocusOut(QWidget* widget) {
  if (focus_ != nullptr && FocusTarget(widget) == focus_) {
    focusHeld_ = false;
  }
}

// A button pressed as it took the focus (Qt's mnemonic clicks a while after it gives the
// focus, a mouse on release) is said with the state the click leaves.
void SelfVoicingHook::AnnounceFocus(QWidget* target) {
  if (target == announcing_) {
    announcing_ = nullptr;
  }
  if (target == nullptr || target != focus_) {
    return;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(target);
      button != nullptr && button->isCheckable() && button->isDown()) {
    AnnounceAfterClick(button);
  } else {
    SayFocus(target);
  }
}

// The window's title still unsaid, the group entered, and the control with its value.
void SelfVoicingHook::SayFocus(QWidget* target) {
  if (!windowText_.isEmpty()) {
    Say(std::exchange(windowText_, {}));
  }
  SayGroupEntered(target);
  Say(DescribeWidget(target));
  value_ = DescribeValue(target);
}

void SelfVoicingHook::AnnounceAfterClick(QAbstractButton* button) {
  clicking_ = button;
  disconnect(clicked_);
  clicked_ = connect(button, &QAbstractButton::clicked, this, &SelfVoicingHook::SayClickedButton);
  clickLate_.start(kClickLateMilliseconds);
}

void SelfVoicingHook::SayClickedButton() {
  disconnect(clicked_);
  clickLate_.stop();
  QAbstractButton* button = std::exchange(clicking_, nullptr);
  if (button != nullptr && button == focus_) {
    SayFocus(button);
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
  if (clicking_ != nullptr) {
    return;  // said with the button
  }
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

// A menu bar and a menu also pass on the items moved onto in the menus opened from them,
// which say them themselves. An item is said once the event is handled: a bar closing
// its menus to run a command moves onto its title again on the way, and is not said then.
void SelfVoicingHook::OnMenuHovered(QAction* action) {
  auto* owner = qobject_cast<QWidget*>(sender());
  if (action->isSeparator() || owner == nullptr || !owner->actions().contains(action)) {
    return;
  }
  QMetaObject::invokeMethod(
      this,
      [this, owner = QPointer<QWidget>(owner), action = QPointer<QAction>(action)] {
        if (owner != nullptr && action != nullptr && IsMovedOnto(*owner, *action)) {
          Say(DescribeMenuItem(action));
        }
      },
      Qt::QueuedConnection);
}

void SelfVoicingHook::WatchButton(QAbstractButton* button) {
  disconnect(toggled_);
  if (button != nullptr) {
    toggled_ =
        connect(button, &QAbstractButton::toggled, this, &SelfVoicingHook::QueueChangedValue);
  }
}

void SelfVoicingHook::KeepEditText(const QString& text) {
  if (text != editText_) {
    editTextBefore_ = std::exchange(editText_, text);
  }
}

// The selection a key may type over, taken before the key is handled.
void SelfVoicingHook::KeepEditSelection() {
  const bool selected = edit_ != nullptr && edit_->hasSelectedText();
  selectionStart_ = selected ? edit_->selectionStart() : -1;
  selectionLength_ = selected ? edit_->selectedText().size() : 0;
}

void SelfVoicingHook::OnTextEdited(const QString& text) {
  KeepEditText(text);
  if (edit_ != nullptr && edit_->echoMode() == QLineEdit::Normal) {
    Say(Echo(ChangedText(editTextBefore_, text, edit_->cursorPosition(), selectionStart_,
                         selectionLength_)));
  }
  selectionStart_ = -1;
  if (focus_ != nullptr) {
    value_ = DescribeValue(focus_);
  }
}

void SelfVoicingHook::QueueChangedValue() {
  if (focus_ != nullptr && !changeQueued_) {
    changeQueued_ = true;
    QMetaObject::invokeMethod(this, &SelfVoicingHook::SayChangedValue, Qt::QueuedConnection);
  }
}

void SelfVoicingHook::SayChangedValue() {
  changeQueued_ = false;
  QWidget* focused = QApplication::focusWidget();
  if (announcing_ != nullptr || clicking_ != nullptr || focus_ == nullptr || focused == nullptr ||
      focus_ != FocusTarget(focused)) {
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
  std::vector<std::string> texts;
  for (const QString& piece : std::exchange(collected_, {})) texts.push_back(piece.toStdString());
  const QString text = QString::fromStdString(SpeechTurn::Join(texts));
  if (!text.isEmpty()) {
    speak_(text);
  }
}

}  // namespace kexa
