#include "ui/dialogs/amount_edit.h"

#include <QKeyEvent>

#include "contracts/ui.h"
#include "dialogs/amount_field.h"
#include "ui/shell/alt_key_guard.h"

namespace kexa {

namespace {

bool RefusesTyped(const QKeyEvent& event) {
  if (AltKeyGuard::TypesUnderAlt(event)) return true;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  for (uint code : event.text().toUcs4()) {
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
