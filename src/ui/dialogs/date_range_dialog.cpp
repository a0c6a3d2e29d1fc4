#include "ui/dialogs/date_range_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "dialogs/date_fields.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/qt_ui.h"

namespace kexa {

DateRangeDialog::DateRangeDialog(const Calendar& calendar, Ui& ui, QWidget* parent)
    : QDialog(parent), calendar_(calendar), ui_(ui) {
  setWindowTitle(QStringLiteral("Enter Date Range"));
  auto* layout = new QFormLayout(this);
  start_ = AddLabelledField(*layout, QStringLiteral("&Start date:"), kDateTextLimit);
  end_ = AddLabelledField(*layout, QStringLiteral("&End date:"), kDateTextLimit);
  layout->addRow(MakeOkCancel(*this));
  start_->setFocus();
}

void DateRangeDialog::accept() {
  const DateRangeTexts texts{FieldText(start_), FieldText(end_)};
  if (auto problem = CheckDateRange(texts, calendar_)) {
    QLineEdit* field = problem->field == DateRangeProblem::Start ? start_ : end_;
    return ShowFieldProblem(ui_, field, problem->message);
  }
  texts_ = texts;
  QDialog::accept();
}

std::optional<DateRangeTexts> QtUi::ShowDateRangeDialog() {
  if (calendar_ == nullptr) return std::nullopt;
  DateRangeDialog dialog(*calendar_, *this, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Texts();
}

}  // namespace kexa
