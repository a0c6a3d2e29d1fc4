#include "ui/shell/alt_key_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "contracts/ui.h"

namespace kexa {

namespace {

bool IsTextField(const QObject* watched) {
  return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QTextEdit*>(watched) ||
         qobject_cast<const QPlainTextEdit*>(watched) ||
         qobject_cast<const QAbstractSpinBox*>(watched);
}

}  // namespace

AltKeyGuard::AltKeyGuard(Ui& ui) : ui_(ui) { qApp->installEventFilter(this); }

AltKeyGuard::~AltKeyGuard() { qApp->removeEventFilter(this); }

bool AltKeyGuard::TypesUnderAlt(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (!(modifiers & (Qt::AltModifier | Qt::MetaModifier)) || (modifiers & Qt::ControlModifier)) {
    return false;
  }
  const QList<uint> codes = event.text().toUcs4();
  return std::any_of(codes.begin(), codes.end(), [](uint code) { return QChar::isPrint(code); });
}

bool AltKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !IsTextField(watched)) return false;
  if (!TypesUnderAlt(*static_cast<QKeyEvent*>(event))) return false;
  ui_.Beep();
  return true;
}

}  // namespace kexa
