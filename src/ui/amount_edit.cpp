#include "ui/amount_edit.h"

#include <QKeyEvent>
#include <algorithm>

#include "app/ui.h"
#include "dialogs/amount_field.h"

namespace kexa {

namespace {

bool RefusesTyped(const QKeyEvent& event) {
  if (event.modifiers() & Qt::ControlModifier) return false;
  const QList<uint> codes = event.text().toUcs4();
  // An Alt key left over by the shortcuts would type its character over the amount.
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
    return std::any_of(codes.begin(), codes.end(), [](uint code) { return QChar::isPrint(code); });
  }
  for (uint code : codes) {
    if (AmountFieldRefuses(static_cast<char32_t>(code))) return true;
  }
  return false;
}

}  // namespace

AmountEdit::AmountEdit(Ui& ui, QWidget* parent) : QLineEdit(parent), ui_(ui) {}

void AmountEdit::keyPressEvent(QKeyEvent* event) {
  if (RefusesTyped(*event)) {
    ui_.Beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kexa
