#include "ui/dialogs/find_date_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "dialogs/date_fields.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/qt_text.h"

namespace kexa {

FindDateDialog::FindDateDialog(const FindDateRequest& request, const Calendar& calendar, Ui& ui,
                               QWidget* parent)
    : QDialog(parent), calendar_(calendar), ui_(ui) {
  setWindowTitle(CaptionOf(request.title, QStringLiteral("Find Date")));
  auto* layout = new QFormLayout(this);
  date_ = AddLabelledField(*layout, QStringLiteral("&Date:"), kDateTextLimit);
  layout->addRow(MakeOkCancel(*this));
  date_->setText(QtText(request.dateText));
  date_->selectAll();
  date_->setFocus();
}

void FindDateDialog::accept() {
  const std::string text = FieldText(date_);
  if (auto problem = DateFieldProblem(text, calendar_)) {
    return ShowFieldProblem(ui_, date_, *problem);
  }
  dateText_ = text;
  QDialog::accept();
}

std::optional<std::string> QtUi::ShowFindDateDialog(const FindDateRequest& request) {
  if (calendar_ == nullptr) return std::nullopt;
  FindDateDialog dialog(request, *calendar_, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.DateText();
}

}  // namespace kexa
