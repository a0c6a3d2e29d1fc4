#pragma once

#include <QString>
#include <string>

class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace kexa {

class Ui;

// A text field with its label, whose mnemonic gives the field the focus; typing stops at
// `limit` characters when one is given.
QLineEdit* AddLabelledField(QFormLayout& layout, const QString& label, int limit = 0);

// The dialog's OK and Cancel, which accept and reject it.
QDialogButtonBox* MakeOkCancel(QDialog& dialog);

// A field's text in UTF-8.
std::string FieldText(const QLineEdit* field);

// A failed check on OK: its message, then the focus back in the dialog, on the field with
// its text selected.
void ShowFieldProblem(Ui& ui, QLineEdit* field, const std::string& message);

// The caption: the title when there is one, else the dialog's own.
QString CaptionOf(const std::string& title, const QString& own);

}  // namespace kexa
