#include "ui/shell/radio_group_focus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace kexa {

namespace {

// The buttons that exclude each other with `button`: its button group, or its
// auto-exclusive siblings.
QList<QAbstractButton*> Partners(const QRadioButton& button) {
  if (const QButtonGroup* group = button.group()) {
    return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
  }
  QList<QAbstractButton*> partners;
  if (button.autoExclusive() && button.parentWidget() != nullptr) {
    for (QRadioButton* sibling :
         button.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      if (sibling->autoExclusive() && sibling->group() == nullptr) partners << sibling;
    }
  }
  return partners;
}

QAbstractButton* CheckedOf(const QList<QAbstractButton*>& partners) {
  for (QAbstractButton* partner : partners) {
    if (partner->isChecked() && partner->isEnabled() && partner->isVisible()) return partner;
  }
  return nullptr;
}

bool TakesTabFocus(const QWidget& widget, const QWidget& window) {
  return widget.window() == &window && widget.isVisible() && widget.isEnabled() &&
         (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.focusProxy() == nullptr;
}

// The widget Tab (or Shift+Tab) goes to from `button`, past the buttons of its group.
QWidget* PastTheGroup(QRadioButton& button, bool forward) {
  const QList<QAbstractButton*> partners = Partners(button);
  QWidget* next = &button;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
  } while (next != &button && (!TakesTabFocus(*next, *button.window()) ||
                               partners.contains(qobject_cast<QAbstractButton*>(next))));
  return next;
}

bool IsTabKey(const QEvent& event, bool& forward) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::ShiftModifier;
  forward = key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier;
  return others == Qt::NoModifier && (forward || key.key() == Qt::Key_Backtab);
}

}  // namespace

RadioGroupFocus::RadioGroupFocus() { qApp->installEventFilter(this); }

RadioGroupFocus::~RadioGroupFocus() { qApp->removeEventFilter(this); }

bool RadioGroupFocus::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QRadioButton*>(watched);
  if (button == nullptr) return false;
  if (bool forward = false; IsTabKey(*event, forward) && !Partners(*button).isEmpty()) {
    QWidget* next = PastTheGroup(*button, forward);
    if (next == button) return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  if (event->type() != QEvent::FocusIn || button->isChecked()) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
  if (QAbstractButton* checked = CheckedOf(Partners(*button))) checked->setFocus(reason);
  return false;
}

}  // namespace kexa
