#include "ui/amount_edit.h"

#include <QKeyEvent>

#include "app/ui.h"
#include "dialogs/amount_field.h"

namespace kexa {

namespace {

bool RefusesTyped(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QList<uint> codes = event.text().toUcs4();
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
