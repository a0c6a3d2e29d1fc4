// The dialogs of the register's commands on Qt.
#include "ui/qt_ui.h"

namespace kexa {

std::optional<TransactionEntry> QtUi::ShowTransactionDialog(const TransactionDialogRequest&) {
  return std::nullopt;  // replaced by the dialog
}

std::optional<SplitDialogResult> QtUi::ShowSplitDialog(const SplitDialogRequest&) {
  return std::nullopt;  // replaced by the dialog
}

}  // namespace kexa
