// The dialogs of the register's commands on Qt.
#include "ui/qt_ui.h"

namespace kexa {

std::optional<RecurrenceDialogValues> QtUi::ShowRecurrenceDialog(const RecurrenceDialogValues&) {
  return std::nullopt;  // replaced by the dialog
}

FindDialogResult QtUi::ShowFindDialog(const std::string&) {
  return {FindButton::Cancel, {}};  // replaced by the dialog
}

std::optional<std::string> QtUi::ShowFindDateDialog(const FindDateRequest&) {
  return std::nullopt;  // replaced by the dialog
}

std::optional<DateRangeTexts> QtUi::ShowDateRangeDialog() {
  return std::nullopt;  // replaced by the dialog
}

std::optional<std::size_t> QtUi::ShowSelectAccountDialog(const SelectAccountRequest&) {
  return std::nullopt;  // replaced by the dialog
}

}  // namespace kexa
