#pragma once

#include <QString>
#include <span>

class QFormLayout;
class QLabel;
class QWidget;

namespace kexa {

// A field with its visible label, which names it to screen readers and takes the
// label's mnemonic.
QLabel* AddLabelledRow(QFormLayout& layout, const QString& label, QWidget* field);

// The position in `fields` of `widget` or of the field holding it, below `dialog`; -1
// for none.
int FieldIndex(std::span<QWidget* const> fields, const QWidget* widget, const QWidget* dialog);

}  // namespace kexa
