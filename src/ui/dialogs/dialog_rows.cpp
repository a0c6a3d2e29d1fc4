#include "ui/dialogs/dialog_rows.h"

#include <QFormLayout>
#include <QLabel>
#include <algorithm>

namespace kexa {

QLabel* AddLabelledRow(QFormLayout& layout, const QString& label, QWidget* field) {
  auto* caption = new QLabel(label, layout.parentWidget());
  caption->setBuddy(field);
  layout.addRow(caption, field);
  return caption;
}

int FieldIndex(std::span<QWidget* const> fields, const QWidget* widget, const QWidget* dialog) {
  for (const QWidget* w = widget; w != nullptr && w != dialog; w = w->parentWidget()) {
    auto found = std::find(fields.begin(), fields.end(), w);
    if (found != fields.end()) return static_cast<int>(found - fields.begin());
  }
  return -1;
}

}  // namespace kexa
